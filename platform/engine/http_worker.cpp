/*
 * Jobs wait in a message loop, and each runs as one blocking GET whose response is then handed to
 * the game thread.
 */
#include "engine/http_worker.h"

#include <utility>

#include "engine/game_thread.h"

namespace engine {

HttpWorker::HttpWorker(std::string threadName, std::function<void(std::string_view)> onException)
    : m_loop({.name = std::move(threadName), .onException = std::move(onException), .blocks = true}) {
  // Starting the TLS library now makes a static worker end before the library's own exit handler runs.
  initializeHttp();
}

void HttpWorker::add(Job job) {
  // Read now, because the job is moved into the message before the queue is chosen.
  const HttpPriority priority = job.priority;
  auto message = [this, job = std::move(job)]() mutable { run(job); };
  priority == HttpPriority::Immediate ? m_loop.postFront(std::move(message)) : m_loop.post(std::move(message));
}

void HttpWorker::run(Job& job) {
  if (job.onStart) job.onStart();
  const auto shouldAbort = [&] { return m_quitting || (job.watch.shouldAbort && job.watch.shouldAbort()); };
  HttpResponse response = httpGet(job.url, {shouldAbort, job.watch.onProgress});
  // A failed transfer is reported to onDone like any other. The closure posted below owns the
  // callback and the response and does not refer to the worker, so it may outlive it.
  if (!job.onDone || m_quitting) return;
  postToGameThread(
      [onDone = std::move(job.onDone), response = std::move(response)]() mutable { onDone(std::move(response)); });
}

void httpSend(std::string url, std::function<void(const HttpResponse&)> callback, HttpPriority priority) {
  static HttpWorker client("http-client");
  // An empty callback makes an empty onDone, for which run() posts nothing.
  client.add({.url = std::move(url), .priority = priority, .onDone = std::move(callback)});
}

}  // namespace engine
