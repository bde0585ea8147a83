#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/http_worker.h"
#include "services/instance_slot.h"
#include "services/web_request.h"

namespace zelvo {

// One transfer of the download queue. Game thread only.
class ZCurlDownloader {
 public:
  explicit ZCurlDownloader(ZRequest request) : m_request(std::move(request)) {}

  // Stops a transfer that has left the queue, which then ends as a failure; one still waiting is not affected.
  void cancelDownload();
  bool shouldCancelDownload() const { return m_cancelled; }

  // In percent; 0 while the total is unknown.
  float progress() const;
  std::int64_t totalDownloadSize() const { return m_totalSize; }

 private:
  friend class ZHttpClient;

  void onProgressUpdate(std::int64_t downloaded, std::int64_t total);
  void dispatchCallback(engine::HttpResponse result);

  ZRequest m_request;
  std::atomic<bool> m_started = false;
  std::atomic<bool> m_cancelled = false;
  std::int64_t m_downloaded = 0;
  std::int64_t m_totalSize = 0;
};

// The download queue: GET requests served one at a time by the HTTP thread, with no time-out and no retry. Each
// request is called back once, on the game thread.
class ZHttpClient {
 public:
  static ZHttpClient& getInstance();
  // Abandons the running transfer and the waiting ones, as the end of the process does.
  static void destroyInstance() { getInstance().m_thread.reset(); }

  std::shared_ptr<ZCurlDownloader> send(ZRequest request);
  // Goes ahead of every waiting request.
  std::shared_ptr<ZCurlDownloader> sendImmediate(ZRequest request);

 private:
  friend class InstanceSlot<ZHttpClient>;
  ZHttpClient() { engine::initializeHttp(); }

  std::shared_ptr<ZCurlDownloader> enqueue(ZRequest request, engine::HttpPriority priority);
  void initNetworkThread();

  std::unique_ptr<engine::HttpWorker> m_thread;
};

}  // namespace zelvo
