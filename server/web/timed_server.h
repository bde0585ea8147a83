#pragma once

#include <httplib.h>

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace server {

// An HTTP server that gives each connection one request, which must have arrived whole within a time limit from the
// connection's arrival, and holds only a few connections from any one address at a time. Its own per-read time-out
// alone would let a client that sends a byte now and then keep a worker for hours.
//
// It also holds no more than a cap of connections, at work or waiting for a worker: each takes a descriptor, and the
// game port shares the process's descriptors. A newcomer beyond either cap takes the place of the oldest request that
// has not been answered yet: from its own address at that address's cap, else from the address that holds most; so a
// crowd that keeps coming back pushes out its own, and nobody is refused for what others hold.
class TimedServer : public httplib::Server {
 public:
  struct Limits {
    std::chrono::milliseconds requestTime;
    std::chrono::milliseconds writeTime;
    std::size_t perAddress;
    std::size_t threads;
    std::size_t connections;
  };

  explicit TimedServer(const Limits& limits);

 private:
  class Workers;
  struct Held;

  bool process_and_close_socket(socket_t socket) override;
  // On the accepting thread: takes the connection in, making room for it; null when it was closed instead.
  std::shared_ptr<Held> hold(socket_t socket);
  void serve(const std::shared_ptr<Held>& held);
  // With the mutex held.
  void makeRoom(const std::string& address);
  void letGo(const std::shared_ptr<Held>& held);
  // Closes one that no worker has reached.
  void abandon(const std::shared_ptr<Held>& held);

  const Limits m_limits;
  std::mutex m_mutex;
  std::list<std::shared_ptr<Held>> m_held;           // In the order in which they came.
  std::map<std::string, std::size_t> m_connections;  // By address.
};

}  // namespace server
