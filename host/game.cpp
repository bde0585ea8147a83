/*
 * Brings the library up inside this process and takes it down again. The constructor's order
 * matters: the folders come first because the embedded server keeps its data under the writable
 * path, and the addresses are in the configuration before the library starts. The view opens after
 * that start and before launch(). Each failure found here is thrown as a runtime_error with a line
 * for the user.
 */
#include "host/game.h"

#include <unistd.h>

#include <cstdlib>
#include <random>

#include "app/app_shell.h"
#include "app/start_up.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/open_url.h"
#include "engine/random.h"
#include "engine/window.h"
#include "host/config_file.h"
#include "host/developer_tools.h"

namespace host {
namespace {

using engine::director;

// Asked before anything starts and logs, so that the user sees this line alone.
void requireDisplay() {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) return;
  throw std::runtime_error("there is no display to open a window on; try --headless");
}

void setFolders(const Options& options) {
  if (options.dataFolder.empty()) return;
  std::error_code error;
  // An existing folder is no error here. The permissions are then replaced, not added to, so group
  // and others lose theirs.
  std::filesystem::create_directories(options.dataFolder, error);
  // The folder holds the guest's password and the social network's token: it is the player's alone.
  if (!error) std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all, error);
  // Creating a file in a folder takes both write and search permission, hence the two flags.
  if (error || access(options.dataFolder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("cannot write to the data folder " + options.dataFolder.string());
  }
  engine::files::setWritableFolder(options.dataFolder);
  std::vector folders{builtAssets()};
  // The given folder goes to the front of the list, ahead of the built assets.
  if (!options.assetsFolder.empty()) folders.insert(folders.begin(), options.assetsFolder);
  engine::files::setAssetFolders(std::move(folders));
}

// Live and test host get the same value, so whichever of them the library picks leads to this
// server.
void pointAt(zelvo::Configuration& configuration, const std::string& host, std::uint16_t port, const std::string& web) {
  configuration.liveHost = configuration.testHost = host;
  configuration.port = port;
  configuration.analyticsBase = configuration.installBase = configuration.homePage = web;
  configuration.graphBase = web + "/graph";
}

void openView(const Options& options) {
  constexpr const char* kTitle = "Lorba";
  // Without a window there is also no sound device and no browser. An offscreen window stops short
  // of those two as well, at the test below.
  if (options.display == Display::kNone) return director().createView(kTitle, options.frameSize);
  director().setWindow(std::make_unique<engine::Window>(engine::Window::Options{
      kTitle, options.frameSize, options.display == Display::kOffscreen, director().application()->glAttributes()}));
  if (options.display != Display::kWindow) return;
  engine::audio::openDevice();
  engine::setUrlOpener(engine::openInBrowser);
}

}  // namespace

// Steps up from the running program, not from the working folder: /x/bin/lorba gives /x/assets.
std::filesystem::path builtAssets() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

// Real time is only for a visible window at speed 1; anything else runs on the stepped clock.
Game::Game(const Options& options)
    : m_frames(options.display == Display::kWindow && options.speed == 1 ? FrameLoop::realTime()
                                                                         : FrameLoop::stepped(options.speed)) {
  if (options.display == Display::kWindow) requireDisplay();
  setFolders(options);
  connect(options);
  engine::seedRandom(options.seed ? *options.seed : std::random_device()());
  m_standIns.emplace();
  lorba_start(nullptr);
  openView(options);
  if (!options.tool.empty()) openDeveloperToolLater(options.tool);
  if (!director().launch()) throw std::runtime_error("the game did not start");
}

Game::~Game() {
  director().shutDown();
  AppShell::getDelegate()->onApplicationWillTerminate();
}

// What the configuration file sets holds over the addresses of a practice server; --server holds over both.
void Game::connect(const Options& options) {
  // The file is read twice: first into a scratch record, to learn which host it names, then over
  // the addresses that pointAt() has set.
  const auto readFile = [&](zelvo::Configuration& record) {
    if (!options.configFile.empty()) readConfigFile(options.configFile, record);
  };
  zelvo::Configuration fromFile{.liveHost = ""};
  readFile(fromFile);

  zelvo::Configuration& configuration = zelvo::configuration();
  const std::string host = options.server ? options.server->host : fromFile.liveHost;
  if (host.empty()) {
    m_server = std::make_unique<server::PracticeServer>(
        server::Options{.dataFolder = engine::files::writablePath() + "practice-server",
                        .assetsFolder = builtAssets(),
                        .seed = options.seed,
                        .firstDice = options.dice});
    pointAt(configuration, "127.0.0.1", m_server->port(), m_server->webAddress());
    readFile(configuration);
    // The file may have set another port, but the embedded server listens on this one.
    configuration.port = m_server->port();
    return;
  }
  // A separate practice server has its web service on the next port.
  const std::uint16_t port = options.server && options.server->port ? *options.server->port : fromFile.port;
  pointAt(configuration, host, port, "http://" + host + ':' + std::to_string(port + 1));
  readFile(configuration);
  // Reading the file may have replaced the host and port chosen above, so they are set again.
  configuration.liveHost = host;
  configuration.port = port;
}

}  // namespace host
