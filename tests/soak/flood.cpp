#include "tests/soak/flood.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "base/clock.h"
#include "base/text.h"
#include "server/practice_server.h"

namespace flood {
namespace {

using namespace std::chrono_literals;

constexpr rlim_t kDescriptorLimit = 1024;

std::uint16_t portIn(const std::string& address) {
  return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& data) {
  std::array<int, 2> ports{};
  std::array<int, 2> control{};
  if (pipe(ports.data()) != 0 || pipe(control.data()) != 0) throw std::runtime_error("no pipe");
  m_child = fork();
  if (m_child == 0) {
    close(ports[0]);
    close(control[1]);
    const rlimit limit{.rlim_cur = kDescriptorLimit, .rlim_max = kDescriptorLimit};
    setrlimit(RLIMIT_NOFILE, &limit);
    base::Clock::runFreely();
    const server::PracticeServer practice({.dataFolder = data, .assetsFolder = data, .seed = 1});
    const std::array<std::uint16_t, 2> bound = {practice.port(), portIn(practice.webAddress())};
    if (write(ports[1], bound.data(), sizeof bound) != sizeof bound) _exit(1);
    char ignored = 0;
    while (read(control[0], &ignored, 1) > 0) {
    }
    _exit(0);
  }
  close(ports[1]);
  close(control[0]);
  m_control = control[1];
  std::array<std::uint16_t, 2> bound{};
  if (read(ports[0], bound.data(), sizeof bound) != sizeof bound) throw std::runtime_error("no server");
  close(ports[0]);
  port = bound[0];
  webPort = bound[1];
}

ServerProcess::~ServerProcess() {
  close(m_control);
  waitpid(m_child, nullptr, 0);
}

std::size_t ServerProcess::descriptors() const {
  return static_cast<std::size_t>(
      std::ranges::distance(std::filesystem::directory_iterator("/proc/" + std::to_string(m_child) + "/fd")));
}

long ServerProcess::residentBytes() const {
  std::ifstream status("/proc/" + std::to_string(m_child) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return 1024 * std::stol(line.substr(6));
  }
  return 0;
}

long ServerProcess::diskWrittenBytes() const {
  std::ifstream io("/proc/" + std::to_string(m_child) + "/io");
  for (std::string line; std::getline(io, line);) {
    if (line.starts_with("write_bytes:")) return std::stol(line.substr(12));
  }
  return 0;
}

bool waitForText(RawClient& client, std::string& text, std::string_view wanted, SteadyClock::time_point deadline) {
  while (SteadyClock::now() < deadline) {
    text += client.read();
    if (base::contains(text, wanted)) return true;
    if (client.isClosed()) return base::contains(text += client.read(), wanted);
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

std::optional<double> logIn(std::uint16_t port, const std::string& user, const std::string& from) {
  const auto start = SteadyClock::now();
  const auto deadline = start + kLoginPatience;
  while (SteadyClock::now() < deadline) {
    try {
      RawClient client(port, from);
      client.sendLogin(user, "secret");
      std::string text;
      if (waitForText(client, text, "<success", deadline)) {
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
      }
    } catch (const std::runtime_error&) {
    }
    std::this_thread::sleep_for(1s);
  }
  return std::nullopt;
}

int honestLogins(std::uint16_t port, const std::string& attack, int count, const std::string& user) {
  int in = 0;
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    const auto seconds = logIn(port, user.empty() ? "honest" + std::to_string(i) : user);
    if (seconds) {
      ++in;
      times.push_back(*seconds);
    }
  }
  std::cout << attack << ": " << in << " of " << count << " honest logins in";
  if (!times.empty()) {
    std::vector<std::string> seconds;
    for (const double time : times) seconds.push_back(std::to_string(time));
    std::cout << ", in " << base::join(seconds, ", ") << " s";
  }
  std::cout << std::endl;
  return in;
}

Flood::Flood(std::size_t clients, const Open& open, const Act& act, std::size_t threads) {
  for (std::size_t thread = 0; thread < threads; ++thread) {
    m_threads.emplace_back([=](const std::stop_token& stop) {
      std::vector<std::optional<RawClient>> mine;
      const auto openLimited = [&](std::optional<RawClient>& slot, std::size_t index) {
        try {
          slot.emplace(open(index));
          slot->limitSendBuffer(kFloodSendBuffer);
        } catch (const std::runtime_error&) {
        }
      };
      for (std::size_t i = thread; i < clients; i += threads) openLimited(mine.emplace_back(), i);
      while (!stop.stop_requested()) {
        for (std::size_t slot = 0; slot < mine.size() && !stop.stop_requested(); ++slot) {
          if (mine[slot] && act(*mine[slot])) continue;
          mine[slot].reset();
          openLimited(mine[slot], thread + slot * threads);
        }
        std::this_thread::sleep_for(1ms);
      }
    });
  }
}

std::string machine(std::size_t index, std::size_t perMachine, int subnet) {
  return "127.0." + std::to_string(subnet + index / perMachine / 256) + "." +
         std::to_string(index / perMachine % 256 + 1);
}

bool keepAsking(RawClient& client, const std::string& stanza) {
  if (client.isClosed()) return false;
  client.read();
  for (int i = 0; i < 8 && client.hasRoom(); ++i) client.send(stanza);
  return true;
}

std::string request(const std::string& xmlns) {
  return "<iq type='get' id='f' to='game.lorba.test'><query xmlns='" + xmlns + "'/></iq>";
}

RawClient loggedIn(std::uint16_t port, const std::string& from, const std::string& user, const std::string& password) {
  RawClient client(port, from);
  client.sendLogin(user, password);
  return client;
}

}  // namespace flood
