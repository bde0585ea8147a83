/*
 * Serves HTTP on a loopback port from a thread of its own, choosing the answer by the request's
 * path. Requests are recorded in State, whose mutex guards what the server's threads share with
 * the test. Paths under "/held" stop halfway through the body until release().
 */
#include "tests/support/web_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "tests/support/stepping.h"

namespace support {

struct WebServer::State {
  void answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    // Recorded before the answer is chosen, so awaitRequests() also counts held requests. The
    // target includes the query string, while the choice below goes by the path alone.
    requests.push_back(request.target);
    const std::string& path = request.path;
    const std::string_view redirect = "/redirect/";

    // Files given to serve() come first and can replace the special paths.
    if (files.contains(path)) return response.set_content(files[path], "application/octet-stream");
    if (path == "/to-file") return response.set_redirect("file:///etc/passwd");
    if (path.starts_with("/held")) return hold(response);
    if (path.starts_with(redirect)) {
      // "/redirect/2" leads to "/redirect/1" and then "/redirect/0", which gets an ordinary body:
      // three recorded requests in all.
      const int left = std::stoi(path.substr(redirect.size()));
      if (left > 0) return response.set_redirect(std::string(redirect) + std::to_string(left - 1));
    }
    // A missing page still carries the body set below.
    if (path.starts_with("/missing")) response.status = 404;
    response.set_content("body of " + request.target, "text/plain");
  }

  void hold(httplib::Response& response) {
    // The library calls the provider after answer() has returned and unlocked the mutex, so it can
    // be locked again here. The client gets 4 of the 8 announced bytes, then waits.
    response.set_content_provider(8, "text/plain", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("held", 4);
      std::unique_lock lock(mutex);
      onRelease.wait(lock, [this] { return released; });
      return sink.write("body", 4);
    });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable onRelease;
  bool released = false;
  std::map<std::string, std::string> files;
  std::vector<std::string> requests;
};

WebServer::WebServer() : m_state(std::make_unique<State>()) {
  State& state = *m_state;
  state.server.Get(".*", [&state](const auto& request, auto& response) { state.answer(request, response); });
  // One request per connection, so an idle kept connection doesn't tie up a server thread.
  state.server.set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known to url() at once. The constructor
  // then returns only when the server is running.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // A provider still waiting would keep the server's thread from ending, and join() would hang.
  release();
  m_state->server.stop();
  m_state->thread.join();
}

std::string WebServer::url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(m_state->port) + target;
}

void WebServer::serve(const std::string& path, const std::string& body) {
  const std::lock_guard lock(m_state->mutex);
  m_state->files[path] = body;
}

void WebServer::release() {
  const std::lock_guard lock(m_state->mutex);
  // This is not undone, so later held requests go straight through.
  m_state->released = true;
  m_state->onRelease.notify_all();
}

std::vector<std::string> WebServer::requests() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->requests;
}

bool WebServer::awaitRequests(std::size_t count) const {
  return eventually([&] { return requests().size() >= count; });
}

}  // namespace support
