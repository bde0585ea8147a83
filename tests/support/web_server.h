#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

// A real HTTP server on loopback. It answers a path with what serve() gave it, and otherwise:
//   /missing...     404
//   /redirect/N     through N redirects
//   /to-file        a redirect to a "file://" address
//   /held...        the first half of its body at once, and the rest when release() is called
//   anything else   "body of " and the path and query
class WebServer {
 public:
  WebServer();
  ~WebServer();

  std::string url(const std::string& target = {}) const;
  void serve(const std::string& path, const std::string& body);
  // Lets the held answers end, and holds none from now on.
  void release();

  // The path and query of every request so far, as sent.
  std::vector<std::string> requests() const;
  // Runs the game thread's queue until there have been that many.
  [[nodiscard]] bool awaitRequests(std::size_t count) const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace support
