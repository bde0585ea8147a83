#include "screens/common/picture_requests.h"

#include <utility>

#include "app/pictures.h"

namespace screens {

using namespace engine;

void PictureRequests::load(const std::string& url, Sprite& sprite) {
  const auto show = [sprite = Weak(sprite), running = m_running](const zelvo::ZResponse& response) {
    running->erase(response.requestId);
    // A downloaded texture is not cached, so it goes with the last sprite that shows it.
    if (sprite && response.hasContent()) sprite->setTexture(Texture::decode(response.body));
  };
  if (const int id = app::Pictures::downloadImage(url, show); id > 0) m_running->insert(id);
}

void PictureRequests::cancelAll() {
  for (const int id : std::exchange(*m_running, {})) app::Pictures::canceldownloadImageCallback(id);
}

}  // namespace screens
