#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace server {

// An HTTP server that gives each connection one request, which must have arrived whole within a time limit, and
// serves only a few connections from any one address at a time. Its own per-read time-out alone would let a client
// that sends a byte now and then keep a worker for hours.
//
// It also holds no more than a cap of connections, at work or waiting for a worker: each takes a descriptor, and the
// game port shares the process's descriptors. One more is closed as soon as it is accepted.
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

  bool process_and_close_socket(socket_t socket) override;
  bool admit(const std::string& address);
  void release(const std::string& address);

  const Limits m_limits;
  std::mutex m_mutex;
  std::map<std::string, std::size_t> m_connections;  // By address.
};

}  // namespace server
