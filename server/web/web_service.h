#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace server {

// Serves pages, pictures, tips and the trackers' INI files, and takes reports. It runs on threads of its own and
// touches nothing of the game.
class WebService {
 public:
  // At work or waiting for a worker: with the game port's, well under the usual limit of 1,024 descriptors.
  static constexpr std::size_t kMaxConnections = 192;

  // Port 0 takes a free one. Throws std::runtime_error when it cannot listen.
  WebService(const std::string& address, std::uint16_t port, std::filesystem::path assets);
  ~WebService();

  std::uint16_t port() const { return m_port; }
  std::vector<std::string> reports() const;

 private:
  void addRoutes();
  void keepReport(std::string report);

  const std::filesystem::path m_assets;
  std::unique_ptr<httplib::Server> m_http;
  std::uint16_t m_port = 0;
  mutable std::mutex m_mutex;
  std::deque<std::string> m_reports;
  std::thread m_thread;
};

}  // namespace server
