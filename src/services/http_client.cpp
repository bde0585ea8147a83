#include "services/http_client.h"

#include <utility>

#include "engine/game_thread.h"
#include "services/instance_slot.h"
#include "services/loop_guard.h"

namespace zelvo {

void ZCurlDownloader::cancelDownload() {
  if (!m_started) return;
  m_cancelled = true;
  m_request.progressCallback = nullptr;
}

float ZCurlDownloader::progress() const {
  return m_totalSize < 1 ? 0 : static_cast<float>(m_downloaded) * 100 / static_cast<float>(m_totalSize);
}

void ZCurlDownloader::onProgressUpdate(std::int64_t downloaded, std::int64_t total) {
  m_totalSize = total;
  if (std::exchange(m_downloaded, downloaded) == downloaded) return;
  // A copy, since the callback may cancel the transfer.
  if (const auto callback = m_request.progressCallback) callback({static_cast<double>(total), progress()});
}

void ZCurlDownloader::dispatchCallback(engine::HttpResponse result) {
  // What the callbacks own must die on this thread, whichever thread lets go of the downloader last.
  m_request.progressCallback = nullptr;
  const ZRequest::Callback callback = std::exchange(m_request.callback, nullptr);
  if (!callback) return;
  callback({.url = m_request.url,
            .body = std::move(result.body),
            .statusCode = result.statusCode,
            .error = !result.succeeded(),
            .contentType = result.contentType,
            .errorText = result.errorText,
            .transferCode = result.transferCode});
}

ZHttpClient& ZHttpClient::getInstance() { return InstanceSlot<ZHttpClient>::get(); }

std::shared_ptr<ZCurlDownloader> ZHttpClient::send(ZRequest request) {
  return enqueue(std::move(request), engine::HttpPriority::Normal);
}

std::shared_ptr<ZCurlDownloader> ZHttpClient::sendImmediate(ZRequest request) {
  return enqueue(std::move(request), engine::HttpPriority::Immediate);
}

std::shared_ptr<ZCurlDownloader> ZHttpClient::enqueue(ZRequest request, engine::HttpPriority priority) {
  initNetworkThread();
  auto downloader = std::make_shared<ZCurlDownloader>(std::move(request));
  // A cancel takes effect at libcurl's next progress call; every other call is reported to the game thread.
  auto reportProgress = [downloader](std::int64_t downloaded, std::int64_t total) {
    if (downloader->shouldCancelDownload()) return false;
    engine::postToGameThread([=] { downloader->onProgressUpdate(downloaded, total); });
    return true;
  };
  m_thread->add({
      .url = downloader->m_request.getHashedUrl(),
      .priority = priority,
      .onStart = [downloader] { downloader->m_started = true; },
      .watch = {.onProgress = reportProgress},
      .onDone = [downloader](engine::HttpResponse result) { downloader->dispatchCallback(std::move(result)); },
  });
  return downloader;
}

void ZHttpClient::initNetworkThread() {
  if (!m_thread) m_thread = std::make_unique<engine::HttpWorker>("http-queue", logLoopException);
}

}  // namespace zelvo
