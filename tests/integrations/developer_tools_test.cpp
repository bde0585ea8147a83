/*
 * Drives the developer overlays as a user would, by tapping pictures and texts on a stage, then
 * checks what shows, what reaches the faked Java and what lands in the data folder. ToolTest
 * supplies the log and Java, and the fixtures built on it attach their own tool: the profiler in a
 * constructor, the server changer through open, the tutorial through show. The panel moves over
 * time and downloads end later, so the order of taps, waits and polls is part of what the tests
 * check.
 */
#include <gmock/gmock.h>

#include "engine/settings.h"
#include "host/stand_ins/stand_ins.h"
#include "integrations/tools/change_server_ui_overlay.h"
#include "integrations/tools/memory_eater.h"
#include "integrations/tools/profiler_overlay.h"
#include "integrations/tools/profiler_ui_layer.h"
#include "integrations/tools/tutorial_overlay.h"
#include "services/log.h"
#include "services/web_manager.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_test.h"
#include "tests/support/stepping.h"
#include "tests/support/web_server.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using host::picture;
using zelvo::ChangeServerUIOverlay;
using zelvo::ProfilerUILayer;
using zelvo::ZProfiler;

struct ToolTest : StageTest {
  bool logged(const std::string& text) const { return log.text().find(text) != std::string::npos; }
  static bool shows(const host::Target& target) { return host::findShown(target).has_value(); }

  LogCapture log;
  host::StandIns java;
};

struct ProfilerScreen : ToolTest {
  ProfilerScreen() {
    java.answer("ProfilerHelper.startProfiler");  // The tests give the readings themselves.
    ProfilerUILayer::attachProfiler("dev@lorba.test", 50, {400, 800}, false);
  }

  // Starts from the arrow, which is hidden while the panel is open. A second press therefore works
  // only if the panel has closed again after the first, and the last wait leaves time for that.
  void press(const char* button) {
    tap(picture("double-arrow"));
    wait(600ms);
    tap(picture(button));
    wait(600ms);
  }

  ZProfiler& profiler = ZProfiler::getInstance();
};

TEST_F(ProfilerScreen, ThePanelSlidesInAndItsButtonStartsAndStopsTheReadings) {
  tap(picture("double-arrow"));
  const engine::Node& layer = *stage().childByTag(ProfilerUILayer::kLayerTag);
  const engine::Node& panel = *layer.childByTag(ProfilerUILayer::kPanelTag);
  EXPECT_EQ(layer.z(), 0);
  wait(300ms);
  // The slide takes 600 ms: after 300 the panel is still to the right of 320 and the arrow is
  // already gone, and after 300 more it rests at exactly 320.
  EXPECT_GT(panel.x(), 320);
  EXPECT_FALSE(shows(picture("double-arrow")));
  wait(300ms);
  EXPECT_FLOAT_EQ(panel.x(), 320);

  tap(picture("play_blue"));
  // 1536 / 1024 gives the 1.5 KB expected below, and 1048576 is 1024 * 1024, hence 1.0 MB.
  profiler.onMemoryUsage("1536", "1048576");
  profiler.onCpuUsage("12.5");
  zelvo::Log::getInstance().writeLog(zelvo::Log::LOG_PROFILER, "Tag", "line %d", 7);
  see("CPU Usage: 12.5%");
  see("Memory Usage: 1.5 KB/1.0 MB");
  see("Tag\tline 7");
  // The memory row must begin where the CPU row ends, with neither gap nor overlap.
  EXPECT_NEAR(layer.childByName("Memory Usage: ")->boundingBox().top(),
              layer.childByName("CPU Usage: ")->boundingBox().bottom(), 0.01);

  press("pause_blue");
  // One child is left on the layer once the panel has closed, so opening and closing must not
  // leave boxes behind.
  EXPECT_EQ(layer.children().size(), 1u);
  EXPECT_FALSE(profiler.isProfiling());
}

TEST_F(ProfilerScreen, TheMemoryEaterEndsWhenProfilingStopsWithTheSceneOrTheAlarm) {
  // Profiling has not started yet, so the button must do nothing.
  press("Broken-CD");
  EXPECT_FALSE(zelvo::isEatingMemory());
  // Once the readings stop, no alarm can come to end it.
  press("play_blue");
  press("Broken-CD");
  EXPECT_TRUE(zelvo::isEatingMemory());
  press("pause_blue");
  ASSERT_TRUE(eventually([] { return !zelvo::isEatingMemory(); }));

  press("play_blue");
  zelvo::ProfilerOverlay::getInstance().eatMemory();
  EXPECT_TRUE(zelvo::isEatingMemory());
  profiler.onCpuUsage("1");  // Still on its way when the boxes go.
  // Nobody presses pause here: taking the layer off the stage has to stop the eater by itself,
  // even with a reading just delivered.
  stage().removeAllChildren();
  ASSERT_TRUE(eventually([] { return !zelvo::isEatingMemory(); }));

  // The stage was emptied above, so the layer has to be attached again before its buttons can be
  // pressed.
  ProfilerUILayer::attachProfiler("", 50, {}, false);
  press("play_blue");
  zelvo::ProfilerOverlay::getInstance().eatMemory();
  EXPECT_TRUE(zelvo::isEatingMemory());
  // 91 of 100 is just past the ninety percent limit, so the alarm fires, logs the share and ends
  // the eater. The end is polled for because it need not have come when the call returns.
  profiler.performMemOper(91, 100);
  EXPECT_TRUE(eventually([] { return !zelvo::isEatingMemory(); }));
  EXPECT_TRUE(logged("Present memory usage (of total available memory) is 91.00%"));
}

TEST_F(ProfilerScreen, AScreenshotGoesToJavaWithItsRecipient) {
  press("capture-icon");
  EXPECT_THAT(java.calls("Profiler.takeScreenshot"),
              testing::ElementsAre(host::StandIns::Arguments{dataPath("Screenshot.jpg"), "dev@lorba.test"}));
  // Loading the file back shows that a readable picture was written, not just that a path was
  // passed on.
  EXPECT_TRUE(engine::Image::load(dataPath("Screenshot.jpg")));
}

TEST_F(ProfilerScreen, TheFirstSceneKeepsOneGenerationOfLogs) {
  // MsgLog.txt exists and must move to its Prev_ name. AppLog.txt does not, so the older
  // Prev_AppLog.txt has to be deleted and not left to pass for the last run's log.
  writeDataFile("MsgLog.txt", "last run");
  writeDataFile("Prev_AppLog.txt", "long ago");
  ProfilerUILayer::firstSceneInitializ();
  zelvo::logDebug("T", "filed");
  EXPECT_EQ(readDataFile("Prev_MsgLog.txt"), "last run");
  EXPECT_FALSE(hasDataFile("Prev_AppLog.txt"));
  EXPECT_EQ(base::readFile(dataPath("MsgLog.txt")), "");
  EXPECT_EQ(readDataFile("AppLog.txt"), "filed\n");
}

struct ServerSwitch : ToolTest {
  ServerSwitch() {
    // The server member is already built when this body runs, and the guest is logged in here so
    // that a test can tell whether a switch logs out.
    CJabber::init(server.clientSettings());
    settle();
    CJabber::getInstance().LoginGuest("guest1", "secret");
    settle();
  }
  ~ServerSwitch() override { CJabber::destruct(); }

  void open(bool showMode = true) {
    ChangeServerUIOverlay::attachServerChanger("other.domain", {50, 500}, 600, {}, showMode);
    tap(picture("changeServer"));
  }

  // Needs the boxes to be open. It opens them again after the switch, so the caller can check what
  // they offer next.
  void enter(const std::string& host, const std::string& port) {
    const engine::Node& overlay = *stage().childByTag(ChangeServerUIOverlay::kOverlayTag);
    overlay.childByTag<engine::EditBox>(ChangeServerUIOverlay::kHostBoxTag)->setText(host);
    overlay.childByTag<engine::EditBox>(ChangeServerUIOverlay::kPortBoxTag)->setText(port);
    tap("Switch");
    gone("Switch");
    tap(picture("changeServer"));
  }

  FakeXmppServer server;
};

TEST_F(ServerSwitch, OnlyAHostWithAPortSwitchesAndLogsOut) {
  engine::settings().setString("serverPort", "1");  // One key alone is not offered.
  open();
  const XmppClientSettings& settings = CJabber::getInstance().GetSettings();
  // The ports fail in turn for a letter among the digits, no text, a sign alone, a negative
  // number, zero and a value above 65535; the last pair fails for its empty host. The boxes must
  // go on offering the running server's port after each.
  for (const auto& [host, port] :
       {std::pair{"h", "52a2"}, {"h", ""}, {"h", "+"}, {"h", "-1"}, {"h", "0"}, {"h", "70000"}, {"", "80"}}) {
    enter(host, port);
    EXPECT_TRUE(shows(std::to_string(server.port()))) << host << ':' << port;
  }
  EXPECT_TRUE(logged("Invalid server, port entries! Aborting switch.."));
  EXPECT_TRUE(CJabber::getInstance().IsLoggedIn());

  // A leading plus is accepted: the box keeps the text "+80" while the settings get the number 80.
  // The domain comes from the one given to attachServerChanger, and user and password are cleared.
  enter("localhost", "+80");
  see("+80");
  EXPECT_EQ(engine::settings().getString("serverName"), "localhost");
  EXPECT_EQ(
      std::tuple(settings.server.host(), settings.server.port(), settings.domain, settings.user, settings.password),
      std::tuple("localhost", 80, "other.domain", "", ""));
  EXPECT_FALSE(CJabber::getInstance().IsLoggedIn());
}

TEST_F(ServerSwitch, WithShowModeOffTheOpenerFindsNoBoxes) {
  // The opener is still there to be tapped, but the overlay must stay without children and at z 0.
  open(false);
  EXPECT_THAT(stage().childByTag(ChangeServerUIOverlay::kOverlayTag)->children(), testing::IsEmpty());
  EXPECT_EQ(stage().childByTag(ChangeServerUIOverlay::kOverlayTag)->z(), 0);
}

struct PictureTutorial : ToolTest {
  // Returns once the web manager holds the file, so the tutorial finds it at hand under the
  // returned URL.
  std::string cached(const std::string& path, const std::string& bytes) {
    web.serve(path, bytes);
    zelvo::WebManager::getInstance().fetchWebPage({.url = web.url(path)});
    EXPECT_TRUE(eventually([&] { return zelvo::WebManager::getInstance().isFileExist(web.url(path)); }));
    return web.url(path);
  }

  // The stage takes ownership, which leaves overlay null. The weak pointer shown turns empty when
  // the node is removed, and that is how the tests see the tutorial close.
  void show() { shown = stage().add(std::move(overlay)); }
  // Checks nothing for null, so call it only while the tutorial is on the stage.
  engine::Node& part(const char* name) { return *shown->childByName("ShadedOverlay")->childByName(name); }

  WebServer web;
  std::unique_ptr<TutorialOverlay> overlay = TutorialOverlay::createTutorialLayer();
  engine::Weak<> shown;
};

TEST_F(PictureTutorial, ShowsThePagesAtHandInOrderAndThenCloses) {
  web.serve("/late", pictureBytes(5, 5));
  // "/late" is not in the cache yet, so it gets no page, even though it has arrived before the
  // first tap. The cached text that is no picture keeps its page with a width of 0, which gives
  // 10, 0, 20 and never 5.
  overlay->setTutHelper({cached("/one", pictureBytes(10, 10)), web.url("/late"), cached("/text", "no picture"),
                         cached("/two", pictureBytes(20, 20))});
  // One name without the other changes nothing: the loop below still finds button-green.
  overlay->setBtnImgs("only-one-name.png", "");
  show();
  ASSERT_TRUE(eventually([&] { return zelvo::WebManager::getInstance().isFileExist(web.url("/late")); }));

  for (const int width : {10, 0, 20}) {
    ASSERT_TRUE(shown);
    EXPECT_EQ(part("CurrentBG").width(), width);
    tap(picture("button-green"));
  }
  EXPECT_FALSE(shown);
}

TEST_F(PictureTutorial, ItsButtonsCanComeAsBytes) {
  const std::string bytes = pictureBytes(30, 30);
  // Builds a new overlay each time, since show has given the previous one away.
  const auto useButtons = [&](std::string_view exit) {
    overlay = TutorialOverlay::create();
    overlay->setTutHelper(std::vector<std::string>());
    overlay->setBtnImgs(std::as_bytes(std::span(bytes)), std::as_bytes(std::span(exit)));
    show();
  };
  useButtons(bytes);
  EXPECT_EQ(part("ButtonMenuBar").childByName("ExitBtn")->width(), 30);
  // Bytes that cannot be read as a picture fall back to the built-in red button, which must still
  // close the tutorial.
  useButtons("no picture");
  tap(picture("glossy-red-button"));
  EXPECT_FALSE(shown);
}

}  // namespace
