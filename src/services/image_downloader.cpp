#include "services/image_downloader.h"

#include <utility>

#include "services/device_helper.h"
#include "services/web_request.h"

namespace zelvo {

ImageDownloader::ImageDownloader(std::string url, Callback callback)
    : m_url(std::move(url)), m_callback(std::make_shared<Callback>(std::move(callback))) {
  DeviceHelper::getInstance().preventFileFromiCloudStorage();
}

void ImageDownloader::send(engine::HttpPriority priority) const {
  if (m_url.empty()) return;
  const auto deliver = [weakCallback = std::weak_ptr(m_callback)](const engine::HttpResponse& response) {
    if (const auto callback = weakCallback.lock()) onRequestComplete(*callback, response);
  };
  engine::httpSend(m_url, deliver, priority);
}

void ImageDownloader::onRequestComplete(const Callback& callback, const engine::HttpResponse& response) {
  if (callback) callback(response.statusCode == ZResponse::kStatusOk ? std::optional(response.body) : std::nullopt);
}

}  // namespace zelvo
