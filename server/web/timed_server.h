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
class TimedServer : public httplib::Server {
 public:
  TimedServer(std::chrono::milliseconds requestTime, std::chrono::milliseconds writeTime, std::size_t perAddress)
      : m_requestTime(requestTime), m_writeTime(writeTime), m_perAddress(perAddress) {}

 private:
  bool process_and_close_socket(socket_t socket) override;
  bool admit(const std::string& address);
  void release(const std::string& address);

  const std::chrono::milliseconds m_requestTime;
  const std::chrono::milliseconds m_writeTime;
  const std::size_t m_perAddress;
  std::mutex m_mutex;
  std::map<std::string, std::size_t> m_connections;  // By address.
};

}  // namespace server
