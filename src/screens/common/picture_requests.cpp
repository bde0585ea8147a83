#include "screens/common/picture_requests.h"

#include <utility>

#include "app/pictures.h"

namespace screens {

using namespace engine;

void PictureRequests::load(const std::string& url, Sprite& sprite) {
  const auto show = [sprite = Weak(sprite)](const zelvo::ZResponse& response) {
    if (!sprite || !response.hasContent()) return;
    // A downloaded texture is not cached, so it goes with the last sprite that shows it.
    sprite->setTexture(Texture::decode(response.body));
  };
  // The downloads of rows that have scrolled away run on into the cache; remembering them all would only grow.
  std::erase_if(m_requests, [](const Request& request) { return !request.sprite; });
  if (const int id = app::Pictures::downloadImage(url, show); id > 0) m_requests.push_back({id, sprite});
}

void PictureRequests::cancelAll() {
  for (const Request& request : std::exchange(m_requests, {})) app::Pictures::canceldownloadImageCallback(request.id);
}

}  // namespace screens
