/*
 * Checks the toasts that slide in over a scene: how they stack and close gaps, how each kind is
 * laid out, how long they stay, what survives a change of scene and what their buttons and
 * pictures do. Tests put them up and take them down through AppShell's static calls, let time pass
 * until they rest, and then look for IncomingNotificationView nodes among the content's children.
 * The first child of such a node is its panel, and it is the panel's position that tells where a
 * toast is. Heights grow upwards, so on the usual screen the top edge is at 960.
 */
#include "app/toasts/notification_manager.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game_scene.h"
#include "tests/support/data_folder.h"
#include "tests/support/shell_test.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;
using host::picture;
using testing::ElementsAre;

class Toasts : public support::ShellTest {
 protected:
  void SetUp() override { enterAsGuest(); }

  static NotificationManager& toasts() { return NotificationManager::getInstance(); }

  // From the top down, once they have come to rest.
  std::vector<std::string> texts() {
    player().wait(0.4s);
    // Sorted by falling height, so the topmost toast comes first. Texts at the same height are
    // joined: two toasts lying on each other come out as one entry such as "onetwo", and the
    // comparison fails.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const engine::Node* node : engine::director().content()->children()) {
      if (const auto* toast = dynamic_cast<const IncomingNotificationView*>(node)) {
        byHeight[toast->children().front()->y()] += toast->getMessage();
      }
    }
    std::vector<std::string> result;
    for (const auto& [height, text] : byHeight) result.push_back(text);
    return result;
  }

  // Changes to a fresh game scene and settles, so that the old scene has gone with its toasts
  // before the test goes on.
  void replaceScene() {
    engine::director().replaceScene(GameScene::createScene());
    settle();
  }
};

TEST_F(Toasts, AtMostThreeMessagesStackAndTheRestMoveUp) {
  // The second "two" adds no toast, since that text is already up; three stay out of four calls.
  for (const char* text : {"one", "two", "two", "three"}) AppShell::showNotificationwithMessage(text, 0, false);
  EXPECT_THAT(texts(), ElementsAre("one", "two", "three"));
  AppShell::showNotificationwithMessage("four", 0, false);
  // With three places taken, "four" replaces "one" and comes in at its place at the top, not below
  // the others.
  EXPECT_THAT(texts(), ElementsAre("four", "two", "three"));

  AppShell::removeNotificationwithMessage("four");
  EXPECT_THAT(texts(), ElementsAre("two", "three"));
  // The panel is a tenth of the screen high, 96 of 960, so the centre of the topmost one lies 48
  // below the edge, at 912.
  EXPECT_NEAR(player().see("two").bounds.centre().y, 960 - 48, 1);
  AppShell::removeAllNotifications();
  EXPECT_THAT(texts(), ElementsAre());
}

// A tall screen gives the toasts heights of a fraction of a point.
class TallToasts : public Toasts {
 protected:
  // Set in the constructor, so the size is in place before SetUp enters the game.
  TallToasts() { options.frameSize = {720, 1560}; }

  // The height of each toast's panel, once they have come to rest.
  std::map<std::string, float> places() {
    // The result is keyed by text, so the toasts of a test need different texts: a second one with
    // the same text would overwrite the height of the first.
    player().wait(0.4s);
    std::map<std::string, float> result;
    for (const engine::Node* node : engine::director().content()->children()) {
      if (const auto* toast = dynamic_cast<const IncomingNotificationView*>(node)) {
        result[toast->getMessage()] = toast->children().front()->y();
      }
    }
    return result;
  }
};

TEST_F(TallToasts, ClosingAGapPutsEachToastWhereItWouldHaveComeIn) {
  for (const char* text : {"one", "two", "three"}) AppShell::showNotificationwithMessage(text, 0, false);
  AppShell::removeNotificationwithMessage("one");
  const auto restacked = places();
  AppShell::removeAllNotifications();
  for (const char* text : {"two", "three"}) AppShell::showNotificationwithMessage(text, 0, false);
  const auto cameIn = places();
  // The sizes are checked first because the loop below would pass without a single comparison if
  // no toast were found.
  ASSERT_EQ(restacked.size(), 2u);
  ASSERT_EQ(cameIn.size(), 2u);
  // The tolerance is far below one point, so a height that is rounded on one of the two ways and
  // not on the other fails.
  for (const auto& [text, y] : cameIn) EXPECT_NEAR(restacked.at(text), y, 0.01) << text;
}

TEST_F(TallToasts, WithdrawnInvitationsLeaveTheRestWhereTheyWouldHaveComeIn) {
  const auto invite = [](const std::string& id) {
    AppShell::showNotificationwithMessageFeedback(kRavi, "Join me at " + id, id, true, nullptr);
  };
  // Six at once, as challenges are not held to the three places of plain messages.
  for (const char* id : {"a", "b", "c", "d", "e", "f"}) invite(id);
  player().wait(0.4s);
  // The three go in one frame, before the others have moved. Counting places from 0, "e" goes from
  // 4 to 3, 2 and 1, and "f" from 5 to 4, 3 and 2. A target worked out from a toast's height in
  // mid-movement would end up elsewhere.
  for (const char* id : {"b", "d", "a"}) AppShell::removeChallengeNotificationwithMessage(id);
  const auto restacked = places();
  AppShell::removeAllNotifications();
  player().wait(0.4s);
  for (const char* id : {"c", "e", "f"}) invite(id);
  const auto cameIn = places();
  ASSERT_EQ(restacked.size(), 3u);
  ASSERT_EQ(cameIn.size(), 3u);
  for (const auto& [text, y] : cameIn) EXPECT_NEAR(restacked.at(text), y, 0.01) << text;
}

// Each kind gives its text a share of the screen's width at a share of its panel, on a panel 6 narrower than the screen
// and at least a tenth of its height.
TEST_F(Toasts, EachKindPlacesItsTextAtItsShareOfThePanel) {
  const engine::Size screen = engine::visibleSize();
  // width is the largest share of the screen's width the text may take, and middle is where its
  // centre lies as a share of the panel's width. The first is measured on the screen, the second
  // on the panel.
  const struct {
    const char* text;
    std::function<void()> show;
    float width, middle;
  } kKinds[] = {
      {"Mira is online", [] { AppShell::showNotificationwithMessage("Mira is online", 0, false); }, 0.9f, 0.5f},
      {"Join me\nBoot Value : 500",
       [] { AppShell::showNotificationwithMessageFeedback(kRavi, "Join me\nBoot Value : 500", "a", true, nullptr); },
       0.58f, 0.45f},
      {"Ravi is here",
       [] {
         AppShell::showNotificationwithMessageWithInviteCall(
             "Ravi is here", 0, false, "", [](bool) {}, "");
       },
       0.6f, 0.35f},
  };
  for (const auto& [text, show, width, middle] : kKinds) {
    SCOPED_TRACE(text);
    show();
    player().wait(0.4s);
    const engine::Rect label = host::findShown(text).value().bounds;
    engine::Rect panel;
    for (const host::ShownNode& node : host::shownNodes()) {
      // A panel is told by its picture and by lying under the label's centre. If none is found,
      // panel stays empty and the width check fails.
      if (node.picture.find("9patch_notification") != std::string::npos && node.bounds.contains(label.centre())) {
        panel = node.bounds;
      }
    }
    EXPECT_NEAR(panel.size.width, screen.width - 6, 0.5);
    // A text taller than a tenth of the screen makes its panel grow with it; a shorter one leaves
    // it at that tenth, 96 on a screen 960 high.
    EXPECT_NEAR(panel.size.height, std::max(0.1f * screen.height, label.size.height), 0.5);
    EXPECT_LE(label.size.width, width * screen.width);
    EXPECT_NEAR(label.centre().x, panel.left() + middle * panel.size.width, 0.5);
    EXPECT_NEAR(label.centre().y, panel.centre().y, 0.5);
    AppShell::removeAllNotifications();
    player().wait(0.4s);
  }
  AppShell::showNotificationwithMessageWithInviteCall(
      "Ravi is here", 0, false, "", [](bool) {}, "");
  player().wait(0.4s);
  const engine::Rect invite = host::findShown("INVITE").value().bounds;
  // Comes to 3 on any screen: half of the 6 by which the panel is narrower, as it is centred.
  const float panelLeft = (screen.width - (screen.width - 6)) / 2;
  EXPECT_NEAR(invite.centre().x, panelLeft + 0.75f * (screen.width - 6), 0.5);
  // Called on the spot. The button is the stretched picture lying under the centre of the INVITE
  // text; when there is none, the empty rectangle makes the size checks fail as well.
  const auto button = [&] {
    for (const host::ShownNode& node : host::shownNodes()) {
      if (node.picture.ends_with("popup_9patch_placeholder.png") && node.bounds.contains(invite.centre())) {
        return node.bounds;
      }
    }
    ADD_FAILURE() << "no INVITE button";
    return engine::Rect();
  }();
  const engine::Size picture = engine::pictureSize("PopUps/VynLorba_popup_9patch_placeholder.png");
  EXPECT_NEAR(button.size.width, 0.3f * (screen.width - 6), 0.5);
  EXPECT_NEAR(button.size.height, picture.height, 0.5);
  // A stretched picture, not a nine-patch; the button that takes the touch is the picture's own size.
  const engine::MenuItem* item = nullptr;
  for (const engine::Node* node : engine::director().content()->children()) {
    if (dynamic_cast<const IncomingNotificationView*>(node)) item = node->children().front()->child<engine::MenuItem>();
  }
  ASSERT_NE(item, nullptr);
  EXPECT_NE(dynamic_cast<const engine::Sprite*>(item->normalFace()), nullptr);
  EXPECT_NEAR(item->width(), picture.width, 0.5);
  // The face is stretched sideways by its scale alone, to 0.3 of the panel, while the item around
  // it keeps the picture's width.
  EXPECT_NEAR(item->normalFace()->scaleX() * picture.width, 0.3f * (screen.width - 6), 0.5);
  AppShell::removeAllNotifications();
  player().wait(0.4s);

  // The answers lie above all else on the panel.
  AppShell::showNotificationwithMessageFeedback(kRavi, "Join me", "a", true, nullptr);
  player().wait(0.4s);
  std::vector<int> answerZ;
  for (const engine::Node* node : engine::director().content()->children()) {
    if (!dynamic_cast<const IncomingNotificationView*>(node)) continue;
    for (const engine::Node* child : node->children().front()->children()) {
      if (dynamic_cast<const engine::MenuItem*>(child)) answerZ.push_back(child->z());
    }
  }
  // Two entries, one for each of ACCEPT and DECLINE.
  EXPECT_THAT(answerZ, ElementsAre(100, 100));
}

TEST_F(Toasts, EachKindStacksOnItsOwnFromTheTopEdge) {
  // Gives the top edge of the panel of the toast with this text, once it rests. A missing toast is
  // reported and counts as 0, which is far from the heights compared below.
  const auto topOf = [this](const std::string& text) {
    player().wait(0.4s);
    for (const engine::Node* node : engine::director().content()->children()) {
      const auto* toast = dynamic_cast<const IncomingNotificationView*>(node);
      if (toast && toast->getMessage() == text) return toast->children().front()->boundingBox().top();
    }
    ADD_FAILURE() << "no toast " << text;
    return 0.0f;
  };
  AppShell::showNotificationwithMessageWithInviteCall(
      "Ravi is here", 0, false, "", [](bool) {}, "");
  AppShell::showNotificationwithMessageFeedback(kRavi, "Join me", "a", true, nullptr);
  AppShell::showNotificationwithMessage("Mira is online", 0, false);
  AppShell::showNotificationwithMessage("Dev is online", 0, false);

  // One toast of each of the three kinds touches the top edge, so the kinds lie over each other
  // instead of sharing one stack.
  EXPECT_NEAR(topOf("Mira is online"), 960, 1);
  EXPECT_NEAR(topOf("Join me"), 960, 1);
  EXPECT_NEAR(topOf("Ravi is here"), 960, 1);
  const float secondMessage = topOf("Dev is online");
  EXPECT_LT(secondMessage, 960 - 1);

  AppShell::removeChallengeNotificationwithMessage("a");
  // Taking the challenge away frees no place among the messages, so the second one stays where it
  // was.
  EXPECT_NEAR(topOf("Dev is online"), secondMessage, 1);
  AppShell::removeNotificationwithMessage("Mira is online");
  EXPECT_NEAR(topOf("Dev is online"), 960, 1);
  EXPECT_NEAR(topOf("Ravi is here"), 960, 1);
}

TEST_F(Toasts, AFriendsGoingRewritesTheComingAndKeepsItsTime) {
  AppShell::showNotificationwithMessage("Ravi is online", 2, false);
  player().wait(1s);
  AppShell::showNotificationwithMessage("Ravi is offline", 9, false);
  AppShell::showNotificationwithMessage("Mira is offline", 9, false);
  // Ravi's toast is rewritten in its place. Mira has no "online" toast to rewrite, so hers is
  // added below.
  EXPECT_THAT(texts(), ElementsAre("Ravi is offline", "Mira is offline"));
  // The 2 seconds of the first call still count: 1 s was waited, 0.4 s went by in texts(), and the
  // toast must go within 1 s more. The 9 seconds of the second call would keep it up much longer.
  player().gone("Ravi is offline", 1s);
}

TEST_F(Toasts, OnlyWhatLeftWithItsSceneComesBack) {
  int answers = 0;
  const auto count = [&answers](bool) { ++answers; };
  // A time of 0 sets no limit. To come back, a toast must be marked with true and still be up when
  // the scene goes: "timed out" has ended during the 2 seconds before that, and "passing" and
  // "never shown" carry false.
  AppShell::showNotificationwithMessage("kept", 0, true);
  AppShell::showNotificationwithMessage("timed out", 1, true);
  AppShell::showNotificationwithMessage("passing", 0, false);
  AppShell::showNotificationwithMessageFeedback("fb_1@live.lorba.test", "challenge", "a", true, count);
  AppShell::showNotificationwithMessageFeedback("fb_1@live.lorba.test", "never shown", "b", false, count);
  player().wait(2s);
  replaceScene();
  // A challenge that waits to be put back does not count as pending, although it returns below.
  EXPECT_FALSE(toasts().pendingChallengeNotifications());

  AppShell::showPersistingNotifications();
  player().wait(0.4s);
  EXPECT_THAT(host::shownTexts(), testing::UnorderedElementsAre("kept", "challenge", "ACCEPT", "DECLINE"));
  player().tap("DECLINE");
  // The second press comes after the challenge has been answered, and the callback must not run
  // again.
  player().tap("ACCEPT");
  EXPECT_EQ(answers, 1);

  replaceScene();
  AppShell::showPersistingNotifications();
  // "kept" returns after a second change of scene too, while the answered challenge does not.
  EXPECT_THAT(texts(), ElementsAre("kept"));
}

TEST_F(Toasts, TheInviteQuestionOutlastsItsToast) {
  bool invited = false;
  AppShell::showNotificationwithMessageWithInviteCall(
      "Ravi is here", 1, false, "", [&](bool yes) { invited = yes; }, "");
  player().wait(0.4s);
  player().tap("INVITE");
  // The toast's single second ends while the question is open. The question must hold the callback
  // itself, as the toast it came from is gone when the player accepts.
  player().gone("Ravi is here");
  player().wait(1s);
  player().tap(picture("popup_accept_button"));
  EXPECT_TRUE(invited);
  EXPECT_FALSE(shows("private game"));
}

TEST_F(Toasts, AChallengersPictureArrivesOrIsCancelledWithTheToast) {
  web.serve("/face", support::pictureBytes(40, 40));
  AppShell::showNotificationwithMessageFeedback(kRavi, "challenge", "a", true, nullptr);
  toasts().updatePlayerAvatars(web.url("/face"), kRavi);
  player().wait(0.4s);
  // The picture comes in over a real transfer, which stepping the game's time does not hurry, so
  // the test polls for it.
  EXPECT_TRUE(support::eventually([] { return shows(picture("downloaded")); }));

  toasts().updatePlayerAvatars(web.url("/held"), kRavi);
  // Waits until the server has seen the request, so that the removal below hits a transfer already
  // under way and not one still queued.
  ASSERT_TRUE(support::eventually([this] { return std::ranges::count(web.requests(), "/held") > 0; }));
  AppShell::removeChallengeNotificationwithMessage("a");

  // One transfer runs at a time, and the held one never ends by itself.
  bool laterOneArrived = false;
  // Any response will do, as the callback ignores its content. That it is called at all shows that
  // removing the toast ended the held transfer and let the next one run.
  AppShell::downloadImage(web.url("/later"), [&](const zelvo::ZResponse&) { laterOneArrived = true; });
  EXPECT_TRUE(support::eventually([&] { return laterOneArrived; }));
}

}  // namespace
