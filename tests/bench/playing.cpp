#include <sys/resource.h>

#include <atomic>
#include <ctime>

#include "base/clock.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/window.h"
#include "game/game_play.h"
#include "tests/bench/measurements.h"
#include "tests/support/game_test.h"
#include "tests/support/temporary_folder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using host::picture;

constexpr double kFastForward = 1e6;
constexpr engine::Seconds kSpan = 10s;

class Session : public support::GameTest {
 public:
  explicit Session(const std::filesystem::path& data) {
    engine::setLogSink([](auto, auto, auto) {});  // the captured log would grow
    options.dataFolder = data;
    options.display = host::Display::kOffscreen;
    options.speed = kFastForward;
  }

  void measureLogin(Playing& result) {
    waitForLoginButtons();
    result.login = screenCost();
    logInAsGuest();
    result.mainMenu = screenCost();
  }

  // The board with nothing but its idle animations, while the server says nothing more.
  void measureIdleBoard(Playing& result) {
    sitDown();
    player().until([] { return SnakeLadder::GamePlay::getInstance().isTableJoined(); }, "the board");
    player().see(picture("ingame_tap_text"));
    server().setSilent(true);
    player().wait(2s);
    result.idleBoard = screenCost();
  }

  void measureRest(Playing& result) {
    player().tap(picture("mainmenu_settings_button"));
    player().wait(2s);
    result.stillCpuPercent = cpuPercent();
    player().background();
    result.backgroundCpuPercent = cpuPercent();
    player().foreground();
    player().back();
  }

  void measureFirstGame(Playing& result) {
    server().setPushFilter([this](std::string stanza) {
      if (base::contains(stanza, "vyn:iq:broadcast:turn")) m_turnSentAt = base::Clock::now();
      return std::vector{stanza};
    });
    sitDown();
    player().see(picture("ingame_tap_text"));
    result.pushFrames = 1 + std::floor((base::Clock::now() - m_turnSentAt.load()) / engine::director().frameInterval());
    server().setPushFilter({});

    host::FrameLoop::Statistics& statistics = game().frames().statistics();
    statistics = {};
    game().frames().setSpeed(1);
    playUntil([start = base::Clock::now()] { return base::Clock::now() - start > 45s; });
    game().frames().setSpeed(kFastForward);
    result.update = {statistics.update.p99Milliseconds(), statistics.update.medianMilliseconds()};
    result.frame = {statistics.frame.p99Milliseconds(), statistics.frame.medianMilliseconds()};
    finishGame();
  }

  Playing::Footprint playGames(int count) {
    for (int played = 0; played < count; ++played) {
      sitDown();
      finishGame();
    }
    return {host::countNodes(), host::residentKilobytes() / 1024.0};
  }

 private:
  void TestBody() override {}

  // The player rolls first and wins in three turns, by the ladder from 21 to 97; the others meet ladders and each
  // other.
  void sitDown() {
    server().queueDice({6, 6, 5, 4, 3, 4, 4, 3, 1, 3, 3});
    joinTable(SnakeLadder::GameMode::Classic);
  }

  void playUntil(const std::function<bool()>& done) {
    for (; !done(); player().wait(250ms)) {
      if (shows(picture("ingame_tap_text"))) player().tap(picture("ingame_tap_text"));
    }
  }

  void finishGame() {
    playUntil([] { return shows("NEW TABLE"); });
    player().back();
    player().see(picture("mainmenu_settings_button"));
    const long drawn = game().frames().statistics().framesDrawn;
    player().wait(10s);
    // A sped-up game draws in at most a fifth of the real time, so ten seconds of it may pass before the window shows
    // the main menu; until then the window holds the game's last frame and its pictures, as on a real screen it does
    // for a frame at most.
    if (game().frames().statistics().framesDrawn == drawn) {
      game().frames().setSpeed(1);
      player().until([&] { return game().frames().statistics().framesDrawn > drawn; }, "the main menu drawn");
      game().frames().setSpeed(kFastForward);
    }
  }

  ScreenCost screenCost() {
    engine::Window& window = *engine::director().window();
    const long framesBefore = game().frames().statistics().framesDrawn;
    ScreenCost cost{.changesPercent = cpuPercent()};
    cost.framesPerSecond = (game().frames().statistics().framesDrawn - framesBefore) / kSpan.count();
    window.setDrawing(engine::Drawing::kWhole);
    cost.wholePercent = cpuPercent();
    window.setDrawing(engine::Drawing::kChanges);
    return cost;
  }

  // Of all threads, the embedded server's included.
  double cpuPercent() {
    game().frames().setSpeed(1);
    const std::clock_t before = std::clock();
    player().wait(kSpan);
    const double used = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    game().frames().setSpeed(kFastForward);
    return 100 * used / kSpan.count();
  }

  std::atomic<base::TimePoint> m_turnSentAt;
};

}  // namespace

Playing measurePlaying() {
  const support::TemporaryFolder data;
  Session session(data.path());
  Playing result{};
  session.measureLogin(result);
  session.measureRest(result);
  session.measureFirstGame(result);
  result.afterGame5 = session.playGames(4);
  result.afterGame50 = session.playGames(45);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  result.peakMegabytes = usage.ru_maxrss / 1024.0;
  session.measureIdleBoard(result);
  return result;
}

}  // namespace bench
