#include "server/web/web_service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "server/web/faces.h"
#include "server/web/pages.h"
#include "server/web/timed_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// A client of this service asks for one small file at a time and has it at once, so a request that takes longer than
// this to arrive, or an answer that is not taken this fast, comes from one that would keep a worker from the others.
constexpr auto kRequestTime = 3s;
constexpr auto kWriteTime = 3s;
// The game's client downloads a few pictures at a time.
constexpr std::size_t kConnectionsFromOneAddress = 8;
// One for each connection that it holds, mostly waiting, so that a newcomer never waits for a worker behind requests
// that are still coming.
constexpr std::size_t kThreads = WebService::kMaxConnections;
constexpr std::size_t kReportsKept = 256;
constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 20;
constexpr int kNotFound = 404;

using httplib::Request;
using httplib::Response;

void sendFile(Response& response, const std::filesystem::path& file) {
  if (const auto bytes = base::readFile(file)) {
    response.set_content(*bytes, file.extension() == ".png" ? "image/png" : "text/plain");
  } else {
    response.status = kNotFound;
  }
}

// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(int socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebService::WebService(const std::string& address, std::uint16_t port, std::filesystem::path assets)
    : m_assets(std::move(assets)),
      m_http(std::make_unique<TimedServer>(TimedServer::Limits{.requestTime = kRequestTime,
                                                               .writeTime = kWriteTime,
                                                               .perAddress = kConnectionsFromOneAddress,
                                                               .threads = kThreads,
                                                               .connections = kMaxConnections})) {
  m_http->set_payload_max_length(kMaxBodyBytes);
  int listening = -1;
  m_http->set_socket_options([&listening](int socket) {
    reuseAddressOnly(socket);
    listening = socket;
  });
  addRoutes();

  const int bound = port == 0 ? m_http->bind_to_any_port(address) : m_http->bind_to_port(address, port) ? port : -1;
  m_http->set_socket_options(reuseAddressOnly);
  if (bound < 0) throw std::runtime_error("cannot serve the web on " + address + ", port " + std::to_string(port));
  // The library listens with a queue of five, which a crowd that connects at once overflows: the kernel then drops the
  // handshakes of newcomers, honest ones too, and each tries again only a second or more later.
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  m_port = static_cast<std::uint16_t>(bound);
  m_thread = std::thread([this] { m_http->listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!m_http->is_running()) std::this_thread::yield();
}

WebService::~WebService() {
  m_http->stop();
  m_thread.join();
}

// No path reaches the file system as it came: the patterns admit only the files that are meant.
void WebService::addRoutes() {
  for (const auto& [path, html] : webPages()) {
    m_http->Get(path, [html = html](const Request&, Response& out) { out.set_content(html, "text/html"); });
  }
  m_http->Get(R"(/tips\.txt)", [](const Request&, Response& out) { out.set_content(tips(), "text/plain"); });
  m_http->Get(R"(/(keys\.ini|events\.ini))",
              [this](const Request& in, Response& out) { sendFile(out, m_assets / in.matches.str(1)); });
  m_http->Get(R"(/achievements/(\d{1,2}\.png))", [this](const Request& in, Response& out) {
    sendFile(out, m_assets / "web" / ("achievement_" + in.matches.str(1)));
  });
  m_http->Get(R"(/store/(\d\.png))", [this](const Request& in, Response& out) {
    sendFile(out, m_assets / "Shop_Screen" / ("VynLorba_store_coin_" + in.matches.str(1)));
  });
  m_http->Get(R"(/tutorial/(\d\.png))", [this](const Request& in, Response& out) {
    sendFile(out, m_assets / "tutorial" / ("vynTutorial-0" + in.matches.str(1)));
  });
  m_http->Get(R"(/graph/([^/]{1,128})/picture)",
              [this](const Request& in, Response& out) { sendFile(out, m_assets / faceOf(in.matches.str(1))); });
  m_http->Get(R"(/(analytics|it)\.php)", [this](const Request& in, Response& out) {
    keepReport(in.target);
    out.set_content("OK", "text/plain");
  });
}

void WebService::keepReport(std::string report) {
  const std::scoped_lock lock(m_mutex);
  m_reports.push_back(std::move(report));
  if (m_reports.size() > kReportsKept) m_reports.pop_front();
}

std::vector<std::string> WebService::reports() const {
  const std::scoped_lock lock(m_mutex);
  return {m_reports.begin(), m_reports.end()};
}

}  // namespace server
