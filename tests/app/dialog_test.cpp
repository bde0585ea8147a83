/*
 * Opens the shell's message dialogs and checks how they are laid out, what closes them and which
 * answers reach their callbacks. The fixture enters as a guest, then a test shows a dialog through
 * the shell, acts on it with taps and the back key, and reads the drawn nodes back by text or
 * picture. Plain, timed, one-button and two-button dialogs have separate removal calls, so the
 * loops that mix them clear several slots before the next case. Callbacks from record() append to
 * one list, which lets a test compare a whole run of taps at once.
 */
#include "app/dialogs/dialog_buttons.h"
#include "app/dialogs/pop_up_dialog.h"
#include "engine/sprite.h"
#include "game/game_scene.h"
#include "records/leaderboard_records.h"
#include "tests/support/shell_test.h"

namespace {

using namespace std::chrono_literals;
using host::picture;
using testing::ElementsAre;

// Lies near the screen's corner, outside the panels, for the tests of tapping beside a dialog.
constexpr engine::Vec2 kBesideThePanel{5, 5};
// At 110 characters this is longer than the 100 that a standard panel shows, so tests look for its
// first 40 rather than for the whole text.
const std::string kLongText =
    "The server could not take your request just now, because too many players are waiting. Please try again later.";

class Dialogs : public support::ShellTest {
 protected:
  void SetUp() override { enterAsGuest(); }

  // Gives null when the current scene has no dialog, which tests use as proof of closing. The
  // scene owns the dialog, so the pointer must not be kept across a removal.
  static PopUpDialog* dialog() { return engine::director().content()->child<PopUpDialog>(); }
  // The callback writes into the fixture through this, so it must not run after the test has
  // ended.
  app::AnswerCallback record() {
    return [this](bool positive) { answers.push_back(positive); };
  }

  // One entry for each call, in order: true for the accepting button, false for the declining one.
  std::vector<bool> answers;
};

TEST_F(Dialogs, EveryKindOpensAndKeepsAllItsTextOnTheScreen) {
  // An empty scene leaves the dialog's own texts as the ones to measure; the main menu's would be
  // checked too.
  engine::director().replaceScene(engine::Scene::with(std::make_unique<engine::Layer>()));
  settle();
  const engine::Rect screen{{}, engine::visibleSize()};
  // Relies on the kinds being numbered without gaps. A kind added after POPUP_NAGMANI is not
  // reached until the upper bound is moved.
  for (int number = POPUP_INFO; number <= POPUP_NAGMANI; ++number) {
    for (const std::string& text : {std::string("Short"), kLongText}) {
      SCOPED_TRACE("kind " + std::to_string(number) + ": " + text);
      const auto kind = static_cast<POPUP_TYPE>(number);
      shell().showMessageDialog(kind, text);
      // The profile's kind has a plain panel until a card takes its place.
      const bool showsText = kind != POPUP_LOADING && kind != POPUP_ABOUT;
      EXPECT_EQ(shows(text.substr(0, 40)), showsText);
      for (const host::ShownNode& node : host::shownNodes()) {
        if (node.text.empty()) continue;
        // The check is for the left and right edges alone; nothing here limits the height.
        EXPECT_TRUE(node.bounds.left() >= screen.left() && node.bounds.right() <= screen.right()) << node.text;
      }
      shell().removeMessageDialog();
    }
  }
}

TEST_F(Dialogs, AStandardPanelGrowsWithItsLineUnderAHeaderThatStaysWhileALargeOneKeepsItsSize) {
  engine::director().replaceScene(engine::Scene::with(std::make_unique<engine::Layer>()));
  settle();
  const engine::Size screen = engine::visibleSize();
  // Reading the value throws when the target is not shown, so a missing panel or text fails the
  // test here.
  const auto boundsOf = [](const host::Target& target) { return host::findShown(target).value().bounds; };
  const host::Target standard = picture("popup_9patch_placeholder");
  const host::Target large = picture("rateus_ratenow_placeholder");
  const host::Target header = picture("popup_alert_icon");
  // Above the middle of the panel as it first is, by 0.6 of its first height.
  const engine::Vec2 headerAt = screen.centre() + engine::Vec2{0, 0.6f * 0.27f * screen.height};

  shell().showMessageDialog(POPUP_ERROR, "Short");
  EXPECT_NEAR(boundsOf(standard).size.width, 0.47 * screen.width, 0.5);
  EXPECT_NEAR(boundsOf(standard).size.height, 0.27 * screen.height, 0.5);
  // The offset is 0.6 times 0.27, or 0.162 of the screen's height: on a screen 1000 high the
  // header's middle stands 162 above the centre.
  EXPECT_NEAR(boundsOf(header).centre().x, headerAt.x, 0.5);
  EXPECT_NEAR(boundsOf(header).centre().y, headerAt.y, 0.5);
  // The height of an unscaled line, kept as the measure for the long and the two-line texts below.
  const float line = boundsOf("Short").size.height;
  shell().removeMessageDialog();

  // Shortened to 100 characters, on one line that is a tenth narrower than its panel, all scaled to 95 % of the width.
  shell().showMessageDialog(POPUP_ERROR, kLongText);
  const engine::Rect text = boundsOf(kLongText.substr(0, 40));
  EXPECT_NEAR(boundsOf(standard).size.width, 0.95 * screen.width, 0.5);
  // On a screen 1000 wide the panel is 950 and the text about 864, since 864 times 1.1 gives 950.
  EXPECT_NEAR(text.size.width * 1.1f, boundsOf(standard).size.width, 0.5);
  // Text and panel are scaled together, so a line squeezed into the width also gets lower.
  EXPECT_LT(text.size.height, line);
  EXPECT_NEAR(boundsOf(header).centre().y, headerAt.y, 0.5) << "the header does not follow the grown panel";
  shell().removeMessageDialog();

  // Only the text's own line breaks wrap it; the middle of its first line stands at a share of the panel's height.
  const struct {
    POPUP_TYPE kind;
    // Measured from the panel's bottom edge, so 0.25 puts the line in the lower half and 0.75 in
    // the upper.
    float textAt;
  } kLarge[] = {{POPUP_RATE_US, 0.6f}, {POPUP_FRIEND_CODE, 0.25f}, {POPUP_REWARD, 0.75f}, {POPUP_ADMIN_MESSAGE, 0.7f}};
  for (const auto& [kind, textAt] : kLarge) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    shell().showMessageDialog(kind, "Short");
    const engine::Rect panel = boundsOf(large);
    EXPECT_NEAR(boundsOf("Short").centre().y, panel.bottom() + textAt * panel.size.height, 0.5);
    shell().removeMessageDialog();
    shell().showMessageDialog(kind, kLongText);
    // Equal bounds for the short and the long text show that a large panel ignores its message's
    // length.
    EXPECT_EQ(boundsOf(large), panel);
    // The same height as the short line means that the long text is neither wrapped nor scaled
    // down, however far it runs.
    EXPECT_NEAR(boundsOf(kLongText.substr(0, 40)).size.height, line, 0.5);
    shell().removeMessageDialog();
    shell().showMessageDialog(kind, "Two\nlines");
    // Half a line of tolerance accepts heights from 1.5 to 2.5 lines. That tells two lines from
    // one or three and leaves room for the spacing between them.
    EXPECT_NEAR(boundsOf("Two\nlines").size.height, 2 * line, 0.5 * line);
    shell().removeMessageDialog();
  }
}

// Laid out in a box of 0.8 by 0.5 of its panel, centred in it, the box low and a little left on the panel.
TEST_F(Dialogs, TheNagmaniMessageStandsLowOnItsPanel) {
  shell().showMessageDialog(POPUP_NAGMANI, "You found a Nagmani!");
  const engine::Rect panel = host::findShown(picture("popup_9patch_placeholder")).value().bounds;
  const engine::Rect text = host::findShown("You found a Nagmani!").value().bounds;
  EXPECT_NEAR(text.centre().x, panel.left() + 0.45f * panel.size.width, 2);
  // With its middle at 0.1 and half the panel's height, the box reaches from 0.15 below the
  // panel's bottom edge to 0.35 above it.
  EXPECT_NEAR(text.centre().y, panel.bottom() + 0.1f * panel.size.height, 2);
}

TEST_F(Dialogs, TheKindDecidesWhatClosesIt) {
  const struct {
    POPUP_TYPE kind;
    // The last flag is left out of most rows and is then false; it says that the back key goes
    // past the dialog to the scene beneath.
    bool timed, closesByBack, closesByTap, leavesBackToTheScreen = false;
  } kCases[] = {
      {POPUP_INFO, false, true, true},
      {POPUP_ERROR, false, true, true},
      {POPUP_REWARD, false, true, true},
      {POPUP_STATE_SYNC, false, true, true},
      {POPUP_FETCHING_PLAYER, false, true, false},
      {POPUP_FETCHING, false, false, false},
      {POPUP_STARTING_GAME, false, false, false, true},
      {POPUP_TIMED_ERROR, true, true, true},
      {POPUP_TIMED_SUCCESS, true, true, false},
      {POPUP_ERROR, true, false, false},
      {POPUP_TIMED_ERROR, false, false, false},
  };
  // Kind and form work together. POPUP_ERROR closes by back and by tap when plain but by neither
  // when timed, and POPUP_TIMED_ERROR is the other way round.
  for (const auto& [kind, timed, closesByBack, closesByTap, leavesBackToTheScreen] : kCases) {
    for (const bool byBack : {true, false}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", timed " << timed << ", by back " << byBack);
      // The timer has 9 seconds to run, so a dialog that is gone after the input was closed by the
      // input and not by time.
      timed ? shell().showMessageDialogWithTimeout(kind, "Hello", 9) : shell().showMessageDialog(kind, "Hello");
      // A tap on the message itself must leave the dialog open, whatever its kind. Without this
      // check, the next input could find it already closed.
      player().tap("Hello");
      ASSERT_TRUE(shows("Hello"));
      byBack ? player().back() : player().tapAt(kBesideThePanel);
      EXPECT_EQ(!shows("Hello"), byBack ? closesByBack : closesByTap);
      EXPECT_EQ(shows("quit the Game"), byBack && leavesBackToTheScreen) << "whether the key reached the main menu";
      // What is left differs from case to case: a plain or timed dialog that stayed open, or the
      // quit question that the back key raised. All three slots are cleared so that the next case
      // starts without a dialog.
      shell().removeMessageDialog();
      shell().removeMessageDialogWithTimeout();
      shell().removeInputDialog();
    }
  }
}

TEST_F(Dialogs, AReusedMessageKeepsItsKindAndItsLabelsStyleButIsLaidOutByTheCallsKind) {
  shell().showMessageDialog(POPUP_FETCHING, "Waiting");
  // The open dialog is reused and takes just the new text. It is still of the fetching kind, so
  // the back key does not close it and the error's icon is missing.
  shell().showMessageDialog(POPUP_ERROR, "Failed");
  player().back();
  EXPECT_TRUE(shows("Failed"));
  EXPECT_FALSE(shows(picture("alert_icon")));
  const float line = host::findShown("Failed").value().bounds.size.height;

  // The nagmani's own font and size are for a label that its call makes.
  shell().showMessageDialog(POPUP_NAGMANI, "Found");
  // The label was made for the fetching message and keeps that height, although the call names
  // another kind.
  EXPECT_NEAR(host::findShown("Found").value().bounds.size.height, line, 0.5);
  shell().removeMessageDialog();
  shell().showMessageDialog(POPUP_NAGMANI, "Found");
  // After the removal the call has to make its own label, which is lower by more than 3.
  EXPECT_LT(host::findShown("Found").value().bounds.size.height, line - 3);

  // The about box's texts come with the call, whatever panel the dialog has.
  shell().showMessageDialog(POPUP_ABOUT, "");
  shell().removeMessageDialog();
  shell().showMessageDialog(POPUP_FETCHING, "Waiting");
  shell().showMessageDialog(POPUP_ABOUT, "");
  for (const char* text : {"by", "Version  ", "Your Acc ID.  "}) EXPECT_TRUE(shows(text)) << text;
}

TEST_F(Dialogs, ATimedMessageHidesThePlainOneAndIsNotProlongedByASecond) {
  shell().showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "First", 2);
  shell().showMessageDialog(POPUP_FETCHING, "Waiting");
  player().wait(1.5s);
  // The first timer started 1.5 seconds ago and runs out at 2. The second text is therefore still
  // there at 1.9 and gone at 2.1; with a fresh timer it would have stayed until 3.5.
  shell().showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Second", 2);
  player().wait(0.4s);
  EXPECT_TRUE(shows("Second"));
  EXPECT_FALSE(shows("Waiting"));
  player().wait(0.2s);
  EXPECT_FALSE(shows("Second"));
  // The plain message was hidden and not removed, so it comes back once the timed one ends.
  EXPECT_TRUE(shows("Waiting"));
}

TEST_F(Dialogs, ASlotEmptiesWhenItsSceneIsReplaced) {
  shell().showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Old", 50);
  shell().showMessageDialog(POPUP_FETCHING, "Older");
  engine::director().replaceScene(GameScene::createScene());
  settle();
  shell().showMessageDialog(POPUP_ERROR, "New");
  EXPECT_TRUE(shows("New"));
  // The icon proves that a new dialog was made. Had the slot still held the old one, the message
  // would have kept the fetching kind, which has no such icon.
  EXPECT_TRUE(shows(picture("alert_icon")));
}

TEST_F(Dialogs, ButtonsAnswerAndLeaveClosingToTheCallback) {
  shell().showMessageDialogWithPositiveNegativeButtons(POPUP_NETWORK_RETRY, "Retry?", record());
  // A plain message shown later must not cover the buttons, which the next two taps have to reach.
  shell().showMessageDialog(POPUP_ERROR, "Lies beneath");
  player().tap(picture("popup_decline_button"));
  player().tap(picture("popup_accept_button"));
  // The open dialog is of another kind than the one named here, so the call leaves it alone.
  shell().removeInputDialog(POPUP_RATE_US);
  EXPECT_TRUE(shows("Retry?"));
  // Clears the retry question, which neither button has closed, before the next dialog is shown.
  shell().resetPopUpWhenSwitchingScenes();

  shell().showMessageDialogWithPositiveNegativeButtons(POPUP_RATE_US, "Rate?", record());
  // Both buttons of the same dialog are tapped in turn, which works because an answer does not
  // close it.
  player().tap("LATER");
  player().tap("RATE NOW");
  EXPECT_THAT(answers, ElementsAre(false, true, false, true));
}

TEST_F(Dialogs, ButtonsStayWhereThePanelsFirstWidthPutThem) {
  shell().showMessageDialogWithPositiveNegativeButtons(POPUP_INFO, "Short", record());
  const auto* panel = dialog()->child<engine::NinePatch>();
  const float firstWidth = panel->width();
  shell().showMessageDialogWithPositiveNegativeButtons(POPUP_INFO, kLongText, record());
  // The same panel object has to be in use, since a rebuilt one would place its buttons by its own
  // width.
  ASSERT_EQ(dialog()->child<engine::NinePatch>(), panel);
  // Without growth, the check below would hold wherever the buttons are placed.
  ASSERT_GT(panel->width(), firstWidth);
  // If the panel grew from 300 to 600, the buttons would stay at 150 and not move to the new
  // middle at 300.
  EXPECT_FLOAT_EQ(panel->childByTag(app::dialogs::kButtonsTag)->position().x, firstWidth / 2);
}

TEST_F(Dialogs, BeingRemovedFromATableTakesAnyInputForYes) {
  shell().showMessageDialogSingleButton(POPUP_REMOVED_FROM_TABLE, "Out", record());
  player().back();
  player().tapAt(kBesideThePanel);
  player().tap(picture("popup_accept_button"));
  // Three answers from one dialog also show that none of the inputs closed it.
  EXPECT_THAT(answers, ElementsAre(true, true, true));

  // A dialog may have no callback; the back key then does nothing that reaches the list.
  shell().showMessageDialogSingleButton(POPUP_REMOVED_FROM_TABLE, "No callback", nullptr);
  player().back();
  EXPECT_EQ(answers.size(), 3u);
}

// Nothing in the game makes one; it closes what the back key closes, and resets where the back key does nothing.
TEST_F(Dialogs, TheCloseButtonClosesByTheKindAndLiesUnderTheOtherButtons) {
  // Chooses which of the shell's show calls opens the dialog, because the same kind can behave
  // differently in another form.
  enum class Form { kPlain, kTimed, kOneButton };
  const struct {
    POPUP_TYPE kind;
    Form form;
    bool closes;
  } kCases[] = {
      {POPUP_STARTING_GAME, Form::kPlain, true},           {POPUP_FETCHING, Form::kPlain, true},
      {POPUP_TIMED_SUCCESS, Form::kTimed, true},           {POPUP_ERROR, Form::kTimed, false},
      {POPUP_REMOVED_FROM_TABLE, Form::kOneButton, false},
  };
  for (const auto& [kind, form, closes] : kCases) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    if (form == Form::kPlain) shell().showMessageDialog(kind, "Hello");
    if (form == Form::kTimed) shell().showMessageDialogWithTimeout(kind, "Hello", 60);
    if (form == Form::kOneButton) shell().showMessageDialogSingleButton(kind, "Hello", record());
    dialog()->createCancelButton();
    player().tap(picture("close_button"));
    EXPECT_EQ(!shows("Hello"), closes);
    shell().removeMessageDialog();
    shell().removeMessageDialogWithTimeout();
    // The three calls cover the three forms, so a dialog that the button did not close cannot leak
    // into the next case.
    shell().removePopupOneBtn();
  }
  // The one answer comes from the removed-from-table row, where the close button acts like the
  // back key and says yes.
  EXPECT_THAT(answers, ElementsAre(true));

  shell().showMessageDialogWithPositiveNegativeButtons(POPUP_INFO, "Hello", record());
  dialog()->createCancelButton();
  std::vector<std::string> drawn;
  for (const host::ShownNode& node : host::shownNodes()) {
    if (node.picture.find("popup_") != std::string::npos || node.picture.find("close_button") != std::string::npos) {
      drawn.push_back(node.picture);
    }
  }
  // Nodes are listed in the order they are drawn, so a later one lies over an earlier one: the
  // panel first, then the close button, then the two answers.
  EXPECT_THAT(drawn, ElementsAre(testing::HasSubstr("9patch_placeholder"), testing::HasSubstr("close_button"),
                                 testing::HasSubstr("accept_button"), testing::HasSubstr("decline_button")));
  shell().removeInputDialog();

  shell().showInfoDialog("home");
  dialog()->createCancelButton();
  const engine::Rect card = host::findShown(picture("profile_placeholder.png")).value().bounds;
  const engine::Rect button = host::findShown(picture("close_button")).value().bounds;
  EXPECT_NEAR(button.right(), card.right(), 0.5);
  // The button's middle lies on the card's top edge, so half of it stands out above the card.
  EXPECT_NEAR(button.centre().y, card.top(), 0.5);
  player().tap(picture("close_button"));
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Dialogs, ACallbackOutlivesTheReplacingAndClosingOfItsDialog) {
  auto capture = std::make_shared<int>();
  const std::weak_ptr<int> watch = capture;
  bool survived = false;
  // The pointer is moved into the callback. A copy would leave the test holding one too, and the
  // watch could then never expire.
  shell().showMessageDialogSingleButton(POPUP_INFO, "One", [&, capture = std::move(capture)](bool) {
    // Replaces the callback that is running at this moment, and the next call then closes its
    // dialog as well.
    shell().showMessageDialogSingleButton(POPUP_INFO, "Two", nullptr);
    shell().removePopupOneBtn();
    // Still alive means that something other than the closed dialog holds the running callback
    // until it returns.
    survived = !watch.expired();
  });
  player().tap(picture("popup_accept_button"));
  EXPECT_TRUE(survived);
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Dialogs, OnlyALackOfChipsIsShownOverTheTablePicker) {
  shell().showTableSelectionScreen(SnakeLadder::GameMode::Classic);
  shell().showMessageDialog(POPUP_FETCHING, "Waiting");
  shell().showMessageDialogSingleButton(POPUP_NO_BOARDS, "No boards", record());
  // Neither the plain message nor the one-button one makes a dialog while the picker is open.
  EXPECT_EQ(dialog(), nullptr);

  shell().setMoney("150000");
  shell().showMessageDialogSingleButton(POPUP_NOT_ENOUGH_CHIPS, "Too poor", record());
  EXPECT_TRUE(shows("OOPS !"));
  // Amounts are told in lakhs of 100,000, so 150,000 reads 1.5 L, while the 2,500 further down is
  // written out.
  EXPECT_TRUE(shows("1.5 L"));
  player().tap("BUY");
  EXPECT_THAT(answers, ElementsAre(true));

  // Shown again, the dialog tells only what the player has now.
  shell().setMoney("2500");
  shell().showMessageDialogSingleButton(POPUP_NOT_ENOUGH_CHIPS, "Still too poor", record());
  // A second heading would mean that the new texts were laid over the old ones.
  EXPECT_EQ(std::ranges::count(host::shownTexts(), "OOPS !"), 1);
  EXPECT_TRUE(shows("2,500"));
  EXPECT_FALSE(shows("1.5 L"));
}

TEST_F(Dialogs, AFriendsCodeIsSentInLowerCase) {
  shell().showMessageDialogSingleButton(POPUP_FRIEND_CODE, "", record());
  // With no code entered, this brings up a hint that still stands after 1.8 seconds and is gone
  // 0.3 seconds later.
  player().tap("CONTINUE");
  player().wait(1.8s);
  EXPECT_TRUE(shows("ENTER COUPON CODE"));
  player().gone("ENTER COUPON CODE", 0.3s);

  player().tap("ENTER CODE");
  player().type("AbC12");
  player().tap("CONTINUE");
  EXPECT_THAT(wire.request("vyn:iq:redeemcoupon").toString(), testing::HasSubstr(">abc12<"));
  EXPECT_FALSE(shows("AbC12"));
  EXPECT_TRUE(shows("CONTINUE"));
  // The dialog sends the code itself and stays open with its field cleared; the callback is not
  // called.
  EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(Dialogs, TheProfileCardTakesRepliesOnlyAboutTheLocalPlayerOrFromTheTable) {
  shell().showSettingLayer();
  shell().showInfoDialog("gameplay");
  // Opening the card takes the settings overlay away.
  EXPECT_EQ(shell().overlay(app::Overlay::Settings), nullptr);
  // Neither about the local player nor sent by the table, so the card stays without name and
  // figures.
  shell().OnGetPlayerInfoSuccess({.from = "other@game.lorba.test", .player = kRavi, .name = "Ravi", .money = "1"});
  EXPECT_FALSE(shows("RAVI"));
  EXPECT_FALSE(shows("TOTAL CHIPS"));

  shell().OnGetPlayerInfoSuccess(
      {.player = shell().getMyBareJid(), .name = "Asha of the very long name", .money = "1234567", .wins = "41"});
  // The name is cut after 16 characters and ends in two dots. The chips are grouped the Indian
  // way, the last three digits and then pairs.
  for (const char* text : {"ASHA OF THE VERY..", "TOTAL CHIPS", "12,34,567", "41"}) EXPECT_TRUE(shows(text)) << text;
  player().tapAt(kBesideThePanel);
  EXPECT_EQ(dialog(), nullptr);
}

}  // namespace

namespace {

TEST_F(Dialogs, TheProfileCardPlacesItsNameAndFiguresAtTheCardsOwnShares) {
  shell().showInfoDialog("home");
  shell().OnGetPlayerInfoSuccess({.player = shell().getMyBareJid(),
                                  .name = "Devendranath Rao",
                                  .money = "987654321",
                                  .gamewonpercentage = "7",
                                  .betwonpercentage = "100"});
  const engine::Rect card = host::findShown(picture("profile_placeholder.png")).value().bounds;
  const float step = card.size.height / 12;
  // Counts rows downwards from the card's middle. On a card 600 high the step is 50, so rows 1, 3
  // and 4 stand 250, 150 and 100 above the bottom edge.
  const auto row = [&](int k) { return card.bottom() + card.size.height / 2 - k * step; };
  enum class Side { Left, Middle, Right };
  const struct {
    const char* text;
    // Says which point of the label is compared with the x given beside it: its left edge, its
    // middle or its right edge.
    Side anchor;
    engine::Vec2 at;
  } kLabels[] = {
      {"DEVENDRANATH RAO", Side::Middle, {card.left() + card.size.width / 2, card.bottom() + 0.7f * card.size.height}},
      {"level ", Side::Right, {card.left() + card.size.width / 2 + 20, card.bottom() + 0.625f * card.size.height}},
      {"TOTAL CHIPS", Side::Left, {card.left() + 60, row(1)}},
      {"98,76,54,321", Side::Right, {card.right() - 70, row(1)}},
      {"100", Side::Right, {card.right() - 70, row(3)}},
      {"7", Side::Right, {card.right() - 70, row(4)}},
  };
  for (const auto& [text, anchor, at] : kLabels) {
    const engine::Rect label = host::findShown(text).value().bounds;
    const float x = anchor == Side::Left ? label.left() : anchor == Side::Right ? label.right() : label.centre().x;
    EXPECT_NEAR(x, at.x, 0.5) << text;
    EXPECT_NEAR(label.centre().y, at.y, 0.5) << text;
  }
  // The name is drawn at its size, however long: as high as the other label of its size.
  EXPECT_NEAR(host::findShown("DEVENDRANATH RAO").value().bounds.size.height,
              host::findShown("level ").value().bounds.size.height, 0.5);

  // The percent signs end 45 short of the card's right edge, each drawn after its value.
  std::vector<float> signs;
  std::vector<std::string> drawn;
  for (const host::ShownNode& node : host::shownNodes()) {
    // The values end 70 short of the card's edge and the signs 45 short, which leaves each sign 25
    // to the right of its value.
    if (node.text == "%") signs.push_back(card.right() - node.bounds.right());
    if (node.text == "%" || node.text == "100" || node.text == "7") drawn.push_back(node.text);
  }
  EXPECT_THAT(signs, ElementsAre(testing::FloatNear(45, 0.5), testing::FloatNear(45, 0.5)));
  // The order also shows which row each sign belongs to, as two signs drawn last would give the
  // same distances.
  EXPECT_THAT(drawn, ElementsAre("100", "%", "7", "%"));
}

}  // namespace
