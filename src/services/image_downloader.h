#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/http.h"

namespace zelvo {

// One picture transfer through the engine's HTTP client. Destroying it cancels it. Game thread only.
class ImageDownloader {
 public:
  // The bytes, or nothing when the status was not 200.
  using Callback = std::function<void(const std::optional<std::string>& bytes)>;

  ImageDownloader(std::string url, Callback callback);

  void start() const { send(engine::HttpPriority::Normal); }
  void startPriority() const { send(engine::HttpPriority::Immediate); }
  void cancel() { m_callback.reset(); }

 private:
  void send(engine::HttpPriority priority) const;
  static void onRequestComplete(const Callback& callback, const engine::HttpResponse& response);

  std::string m_url;
  std::shared_ptr<Callback> m_callback;
};

}  // namespace zelvo
