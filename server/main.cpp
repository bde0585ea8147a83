/*
 * Runs the server as a program: it reads the command line into Options, starts a PracticeServer
 * and keeps it until SIGINT or SIGTERM arrives. The clock's speed and the blocked signals are set
 * before the server is constructed, because construction starts its thread. An exception that
 * reaches main() is printed and ends the program with code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <climits>
#include <csignal>
#include <iostream>

#include "base/clock.h"
#include "server/practice_server.h"

namespace {

constexpr std::uint16_t kDefaultPort = 5222;

// The build puts the assets beside the folder of the programs.
std::filesystem::path builtAssets() {
  // The link leads to the running program whatever the working folder is: /opt/game/bin/server
  // gives /opt/game/assets.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string hostName() {
  // gethostname() need not end a name that it cuts short. It is told of one byte less than there
  // is, so the last byte stays zero.
  std::array<char, HOST_NAME_MAX + 1> name{};
  gethostname(name.data(), name.size() - 1);
  return name.data();
}

// Before any thread starts, so that all of them leave these signals to sigwait().
sigset_t blockQuitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) try {
  server::Options options{.port = kDefaultPort, .assetsFolder = builtAssets()};
  double speed = 1;

  CLI::App app("Lorba's practice server");
  app.add_option("--listen", options.listenAddress, "Address to listen on")->capture_default_str();
  // The upper bound is 65,534, which leaves 65,535 for the web service.
  app.add_option("--port", options.port, "Game port; the web service takes the next one")
      ->check(CLI::Range(1, UINT16_MAX - 1))
      ->capture_default_str();
  app.add_option("--data", options.dataFolder, "Folder for the accounts; without it they last until the server ends");
  app.add_option("--assets", options.assetsFolder, "Folder of the pictures and INI files to serve");
  app.add_option("--seed", options.seed, "Seed of the random numbers");
  app.add_option("--dice", options.firstDice, "The first rolls, such as 4,3,6")->delimiter(',');
  app.add_option("--speed", speed, "Run the clock this many times as fast")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  options.webPort = options.port + 1;
  // Clients cannot use a wildcard address as a destination, so they are given the host's name.
  if (options.listenAddress == "0.0.0.0" || options.listenAddress == "::") options.publicHost = hostName();
  base::Clock::runFreely(speed);

  const sigset_t quitSignals = blockQuitSignals();
  const server::PracticeServer server(options);
  std::cout << "Games on " << options.listenAddress << ", port " << server.port() << "; web on " << server.webAddress()
            << std::endl;
  int signal = 0;
  // Returning afterwards destroys the server, which saves the accounts as it goes.
  sigwait(&quitSignals, &signal);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "lorba-server: " << error.what() << '\n';
  return 1;
}
