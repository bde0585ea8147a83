// The board between rolls: seats, turns, the dice bet, the panels and the ways out.

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/progress_timer.h"
#include "game/game_scene.h"
#include "screens/main_menu_scene.h"
#include "services/game_sound_manager.h"
#include "tests/game/board_test.h"

namespace board_test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Opens small tables and plays the server's part between rolls. The helpers measure what the tests
// share: how far the frame has slid down, and whether something hangs over a player's profile.
class Table : public BoardTest {
 protected:
  void openForTwo() { openClassic(seatOn(me(), 1, 8) + seatOn(kRavi, 3, 20)); }
  void bid(const std::string& id, const std::string& number) {
    fromTable("vyn:iq:dicebetupdate", el("player", id) + el("bet", number));
  }
  // The distance from the frame's top edge to the top of the table. It grows to 250 while a
  // betting window needs the room.
  static float roomAboveFrame() { return table().height() - table().stage().frame().boundingBox().top(); }
  // Above means centred within 45 points of the profile and reaching higher than it; the two may
  // overlap.
  static bool isAbove(const host::ShownNode& node, const std::string& id) {
    const engine::Rect profile = token(id).getPlayerProfile().boundingBox();
    return std::abs(node.bounds.centre().x - profile.centre().x) < 45 && node.bounds.top() > profile.top();
  }
};

// The board stands in the middle of a wide screen, with room on either side.
class WideTable : public Table {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp(), so the size is in place by then.
  WideTable() { options.frameSize = {1600, 700}; }
};

// Ravi is on square 0. The geometry puts that place left of the board, which a wide screen would
// show, so the token has to be hidden and not merely off the board.
TEST_F(WideTable, ATokenThatHasNotSetOutStaysOutOfSight) {
  openClassic(seatOn(me(), 1, 8) + seatOn(kRavi, 3, 0));
  EXPECT_EQ(countShown("_goti.png"), 1);
}

// Squares of 60, and the chat button near the top right corner of any screen, at its fractions of the screen's size.
TEST_F(WideTable, TheBoardHasSquaresOf60AndTheChatButtonKeepsToItsCorner) {
  openClassic(seatOn(me(), 1, 8) + seatOn(kRavi, 3, 0));
  EXPECT_EQ(table().stage().board().getOneBoxSize(), engine::Size(60, 60));
  const engine::Size screen = engine::visibleSize();
  const engine::Vec2 button = player().see(picture("chat_button")).bounds.centre();
  EXPECT_NEAR(button.x, screen.width * 0.935f, 0.5f);
  EXPECT_NEAR(button.y, screen.height * 0.955f, 0.5f);
}

TEST_F(Table, ASnapshotBuildsTheBoard) {
  openClassic(seatOn(me(), 1, 8) + seatOn(kRavi, 3, 0) + seatOn(kMeena, 7, 5),
              el("tablestate", "notify_turn") + el("leader", kRavi));

  EXPECT_EQ(countShown("ingame_ladder_"), 10);
  EXPECT_EQ(countShown("snakes_3d"), 6);
  EXPECT_EQ(countShown("placeholder_inactive"), 2);
  // Meena's colour 7 has no seat, which leaves two of the four places empty.
  EXPECT_TRUE(drawnUnder("ingame_profile_", "placeholder_inactive")) << "the empty slots come after the seats";
  EXPECT_EQ(countShown("_goti.png"), 1) << "Ravi has not set out, and there is no seventh colour";
  EXPECT_TRUE(standsOn(me(), 8));
  EXPECT_LT(player().see(picture("profile_blue")).bounds.right(), player().see("2,000").bounds.left());
  EXPECT_GT(player().see(picture("profile_red")).bounds.left(), player().see("2,000").bounds.right());
  EXPECT_TRUE(isAbove(player().see(picture("crown")), kRavi));
  // The end that each ladder reports has to agree, to within a point, with the place the geometry
  // gives for its top square, or a climbing token would stop beside it.
  for (const int top : {32, 69, 97, 53, 55, 68, 89, 94, 98, 88}) {
    const engine::Vec2 end = table().stage().ladderTo(top)->getLadderEndVector();
    EXPECT_LT((end - table().stage().board().calculateAxisForLadder(top)).length(), 1) << top;
  }

  player().see(picture("lights_off"));
  // The lights change between 0.65 s and 0.75 s after the first look, all 27 together.
  player().wait(0.65s);
  EXPECT_EQ(countShown("lights_on"), 0);
  player().wait(0.1s);
  EXPECT_EQ(countShown("lights_on"), 27);
}

// Where the board's pieces stand, how they hang, and at which depth each is drawn.
TEST_F(Table, TheBoardsPiecesStandAtTheirPlacesAndDepths) {
  openForTwo();
  const SnakeLadder::Stage& stage = table().stage();
  // The holder and the label are found by way of the pot, as its parent and its first child, so a
  // child put in front of the label would break this test.
  const engine::Node& holder = *stage.pot().parent();
  const engine::Node& potLabel = *stage.pot().children().front();
  const struct {
    const engine::Node* node;
    std::string placement;
    int z;
    float globalZ;
  } pieces[] = {
      {&stage.frame(), placed(0, table().centre() + engine::Vec2{0, 15}, {0.5, 0.5}), 0, -6},
      {&stage.board(), placed(0, stage.frame().centre() - engine::Vec2{0, 2}, {0.5, 0.5}), 0, -6},
      {&stage.bottom(), placed(0, {table().width() / 2, 0}, {0.5, 0}), -10, -10},
      {&holder, placed(0, {stage.bottom().width() / 2, holder.height() + 15}, {0.5, 1}), 0, -10},
      // The pot is its own picture, which is drawn with the strip.
      {&stage.pot(), placed(0, {holder.width() / 2, 43}, {0.5, 0}), 0, -10},
      {&potLabel, placed(35, {stage.pot().width() / 2, -40}, {0.5, 0}), 0, -10},
  };
  for (const auto& [node, placement, z, globalZ] : pieces) {
    // The name is qualified because the binding called placement hides the helper function inside
    // the loop.
    EXPECT_EQ(board_test::placement(*node), placement) << node->describe().picture;
    EXPECT_EQ(node->z(), z) << node->describe().picture;
    EXPECT_EQ(node->globalZ(), globalZ) << node->describe().picture;
  }
}

TEST_F(Table, OnlyATapOnTheOwnDiceSendsARollAndOnlyOnce) {
  openForTwo();
  turn(kRavi);
  // A tap on the panel of someone else's turn must do nothing; the phone vibrates only for the
  // local player's own turn.
  player().tap(picture("waitingforopponent"));
  EXPECT_THAT(standIns().calls("SoundUtil.vibrate"), IsEmpty());

  turn(me());
  EXPECT_EQ(countShown("dice_overlay"), 1);
  EXPECT_THAT(standIns().calls("SoundUtil.vibrate"), SizeIs(1));
  const auto* const bar = findBelow<engine::ProgressTimer>(table().stage().frame());
  const auto diceBounds = [this] { return player().see(picture("Dice_Rolling0_101")).bounds; };
  const engine::Rect atRest = diceBounds();
  player().wait(7.5s);
  EXPECT_NE(diceBounds().origin, atRest.origin) << "the dice shakes";
  // Half of the bar is left after 7.5 s, so the turn lasts 15 s. At 15.5 s it is empty, yet no
  // roll has been sent: running out of time does not roll by itself.
  EXPECT_NEAR(bar->percentage(), 50, 1);
  player().wait(8s);
  EXPECT_EQ(bar->percentage(), 0);
  EXPECT_THAT(wire.requests("vyn:iq:senddiceroll"), IsEmpty());

  // The place is noted before the first tap, which takes the picture away; the second tap could
  // not find it by name.
  const engine::Vec2 dice = player().see(picture("tap_text")).bounds.centre();
  player().tapAt(dice);
  player().tapAt(dice);
  ASSERT_THAT(wire.requests("vyn:iq:senddiceroll"), SizeIs(1));
  EXPECT_EQ(wire.request("vyn:iq:senddiceroll").attr("to"), kTable);
  EXPECT_FALSE(shows(picture("tap_text")));
}

// The pieces of the turn panel, each in its parent's space, once the timer has slid down.
TEST_F(Table, TheTurnPanelsPiecesStandAtTheirPlaces) {
  openForTwo();
  turn(me());
  player().wait(0.3s);
  const engine::Node* const turnPanel = table().stage().frame().childByTag(20);
  ASSERT_TRUE(turnPanel);
  const engine::Node& panel = *turnPanel;
  // Looks at direct children only. That tells the outer placeholder from the inner one, which has
  // the same picture and lies inside it.
  const auto pictured = [](const engine::Node& parent, const std::string& name) {
    std::vector<const engine::Node*> found;
    for (const engine::Node* const child : parent.children()) {
      if (child->describe().picture.find(name) != std::string::npos) found.push_back(child);
    }
    return found;
  };
  ASSERT_TRUE(panel.childByTag(21));
  const engine::Node& holder = *panel.childByTag(21);
  const engine::Node& timer = *pictured(holder, "dice_timer_placeholder").at(0);
  const engine::Node& frame = *pictured(holder, "diceprofile_placeholder").at(0);
  const std::vector<const engine::Node*> innerFrames = pictured(frame, "diceprofile_placeholder");
  ASSERT_EQ(innerFrames.size(), 1u);
  // Both tags are checked before use, as a missing child would otherwise end the whole run instead
  // of failing this test.
  ASSERT_TRUE(holder.childByTag(6) && holder.childByTag(5));
  const engine::Node& dice = *holder.childByTag(6);
  const std::pair<const engine::Node*, std::string> pieces[] = {
      {&holder, placed(0, panel.centre() + engine::Vec2{10, 7}, {0.5, 0.5})},
      {&timer, placed(0, holder.centre() - engine::Vec2{0, 100}, {0.5, 0.5})},
      {findBelow<engine::ProgressTimer>(timer), placed(0, timer.centre() + engine::Vec2{-6, 10}, {0.5, 0.5})},
      {&frame, placed(0, holder.size().point(1, 1) - engine::Vec2{20, 30}, {0.5, 0.5})},
      {innerFrames.front(), placed(0, frame.centre(), {0.5, 0.5})},
      {holder.childByTag(5), placed(0, holder.centre(), {0.5, 0.5})},
  };
  for (const auto& [node, expected] : pieces) EXPECT_EQ(placement(*node), expected) << node->describe().picture;
  EXPECT_EQ(timer.z(), -1);
  // The dice shakes around its place, by up to three points.
  EXPECT_LT((dice.position() - (holder.centre() - engine::Vec2{15, 10})).length(), 3.5f);
  EXPECT_EQ(dice.scale(), 1.2f);
}

TEST_F(Table, ASnapshotResumesTheTurnOrTheWindow) {
  // 3,000 of 15,000 ms are left, which is 20 per cent. The check allows 15 to 21, since the bar
  // goes on running while the board opens. The same times serve a turn and a window, so the state
  // word alone decides which one is resumed.
  const std::string times = el("timeout", 3000) + el("maxtimeout", 15000) + el("player_turn", me());
  openClassic(seatOn(me(), 1, 8), el("tablestate", "waiting_player_turn") + times);
  EXPECT_TRUE(shows(picture("tap_text")));
  EXPECT_NEAR(findBelow<engine::ProgressTimer>(table().stage().frame())->percentage(), 18, 3);

  openClassic(seatOn(me(), 1, 8), el("tablestate", "wait_for_betting") + times);
  EXPECT_FALSE(shows(picture("tap_text")));
  EXPECT_EQ(roomAboveFrame(), 250);
}

TEST_F(Table, ATurnThatComesBeforeTheBoardsSceneIsNotLost) {
  // The snapshot has arrived but the main menu is still up, so the turn that follows comes before
  // there is a board to show it. It has to be there once the board is.
  wire.push(kTable,
            "<query xmlns='vyn:iq:tableinfo'>" + el("tablestate", "notify_turn") + seatOn(me(), 1, 8) + "</query>");
  ASSERT_TRUE(isOn<MainMenuScene>());
  turn(me());
  EXPECT_TRUE(shows(picture("tap_text")));
}

TEST_F(Table, AProfileOpensThePlayersCardAndTakesANewPicture) {
  openForTwo();
  turn(kRavi);
  const int nodes = host::countNodes();
  const engine::Sprite* const before = &token(kRavi).getPlayerProfile().getPlayerProfileImage();
  GamePlay::getInstance().updateAvatarForID(kRavi);
  // The picture is a new sprite, while the equal node count shows that the old one was taken out
  // and not covered.
  EXPECT_NE(&token(kRavi).getPlayerProfile().getPlayerProfileImage(), before);
  EXPECT_EQ(host::countNodes(), nodes);

  player().tap(picture("profile_red"));
  EXPECT_NE(shell().profileDialog(), nullptr);
  EXPECT_THAT(wire.stanzas().back().toString(), testing::HasSubstr(kRavi));
}

TEST_F(Table, TheBettingWindowMakesRoomAndShowsOnlyEchoedBids) {
  openForTwo();
  const float room = roomAboveFrame();
  fromTable("vyn:iq:broadcast:bettingtime", el("timeout", 4000));
  player().wait(0.3s);
  EXPECT_NEAR(roomAboveFrame(), 250, 0.01);
  // The cover of the window lies over the local player's chat button.
  const engine::Node* const chat = token(me()).getPlayerProfile().getPlayerProfileChatBtn();
  ASSERT_TRUE(chat);
  EXPECT_FLOAT_EQ(chat->globalZ(), -6.9f);

  player().tap(picture("ingame_dice3.png"));
  // The tap only sends the bid. Nothing appears until the table repeats it, so the icon below
  // comes from bid(me(), "3") and not from the tap.
  EXPECT_EQ(sent("vyn:iq:senddicebetupdate", "bet"), "3");
  bid(kNobody, "2");
  bid(kRavi, "6");
  bid(kRavi, "x");
  // Nothing is on show after a bid by someone without a seat and, from Ravi, a 6 followed by text
  // that is no number.
  EXPECT_EQ(countShown("bidIcon"), 0);
  bid(me(), "3");
  EXPECT_EQ(countShown("bidIcon_blue"), 1);

  // With the 0.3 s above, the window's 4 s are over. The frame and the depth of the chat button
  // have to return to what they were.
  player().wait(4s);
  EXPECT_EQ(roomAboveFrame(), room);
  EXPECT_FLOAT_EQ(chat->globalZ(), -2);

  // This one ends before the board has finished sliding.
  fromTable("vyn:iq:broadcast:bettingtime", el("timeout", 100));
  player().wait(1s);
  EXPECT_EQ(roomAboveFrame(), room);
}

TEST_F(Table, ALeaverTakesTheTokenTheBidAndTheTurnAlong) {
  // Both have bid on 2, so the test also shows that the leaver's bid goes without taking the other
  // one along.
  openClassic(seatOn(me(), 1, 8, el("bet", 2)) + seatOn(kRavi, 3, 9, el("bet", 2)));
  turn(kRavi);
  leave(kRavi);

  player().see("Ravi Left The Game", 1s);
  EXPECT_EQ(countShown("placeholder_inactive"), 3);
  EXPECT_EQ(countShown("_red"), 0);
  EXPECT_EQ(countShown("bidIcon_blue"), 1);
  EXPECT_FALSE(shows(picture("dice_overlay")));
  player().wait(3s);
  EXPECT_TRUE(shows("Ravi Left The Game"));
  player().gone("Ravi Left The Game", 2s);

  // Square 9 was Ravi's. Were he still counted there, the token would be moved aside to make room
  // for two.
  outcome(me(), 1, 9);
  finishRoll();
  EXPECT_TRUE(standsOn(me(), 9)) << "the square is shared with nobody";
}

TEST_F(Table, TokensOnOneSquareFanOut) {
  openClassic(seatOn(me(), 1, 5) + seatOn(kRavi, 2, 5) + seatOn(kMeena, 3, 5));
  // The undisturbed place on square 5, noted while the local player is still there; all later
  // offsets are measured from it.
  const engine::Vec2 middle = token(me()).standingPoint();
  EXPECT_EQ(token(me()).position(), middle + engine::Vec2(10, 0));
  EXPECT_EQ(token(kRavi).position(), middle + engine::Vec2(-10, 0));
  EXPECT_EQ(token(kMeena).position(), middle + engine::Vec2(-10, 15));

  outcome(me(), 1, 6);
  finishRoll();
  // With two left, Meena moves from the third place of the fan to the second, 15 points lower.
  EXPECT_EQ(token(kMeena).position(), middle + engine::Vec2(-10, 0));

  leave(kRavi);
  // The roll does not touch square 5 itself. Once it is over, Meena stands alone and so in the
  // middle, because Ravi no longer counts.
  outcome(me(), 1, 7);
  finishRoll();
  EXPECT_EQ(token(kMeena).position(), middle) << "a leaver keeps no place";
}

TEST_F(Table, BeingKickedLeadsToTheMainMenu) {
  openForTwo();
  // One update brings both messages. The notice of Ravi's leaving must not come up, since the
  // table is over for the local player.
  fromTable("vyn:iq:tableupdate", el("playerkicked", me()) + el("player_left", kRavi));
  player().see("You have been Kicked out of the game for not playing");
  player().wait(1s);
  EXPECT_FALSE(shows("Left The Game"));
  player().tap(picture("popup_accept_button"));
  player().until(isOn<MainMenuScene>);
  EXPECT_FALSE(GamePlay::getInstance().isTableJoined());
}

TEST_F(Table, TheBackKeyClosesAPanelBeforeItAsksToQuit) {
  constexpr const char* kQuestion = "Do you really want to Quit the Game ?";
  openForTwo();
  // For each panel the first press of the key only closes it. The question may not come up with
  // the same press.
  for (const auto& [button, content] : {std::pair{"chat_button", "Well played!"}, {"ingame_back_button", "SOUND:"}}) {
    player().tap(picture(button));
    player().wait(0.4s);
    ASSERT_TRUE(shows(content));
    player().back();
    player().wait(0.3s);
    EXPECT_FALSE(shows(content));
    EXPECT_FALSE(shows(kQuestion));
  }

  player().back();
  player().see(kQuestion);
  player().wait(1s);
  player().tap(picture("popup_decline_button"));
  player().gone(kQuestion);
  EXPECT_THAT(wire.requests("vyn:iq:leavetable"), IsEmpty());

  player().back();
  player().wait(1s);
  player().tap(picture("popup_accept_button"));
  player().until(isOn<MainMenuScene>);
  // One request in all: declining the question above sent none, and accepting it sends one.
  EXPECT_THAT(wire.requests("vyn:iq:leavetable"), SizeIs(1));
}

TEST_F(Table, TheSettingsSwitchAllSoundAndOfferTheWayOut) {
  openForTwo();
  player().tap(picture("ingame_back_button"));
  player().wait(0.4s);
  // The clicks come before the switch: the one that turns sound off is heard, the two of the one that turns it on not.
  constexpr const char* kMark = "sounds/ingame_coin_transaction.mp3";
  const auto clickAfter = [&](const char* toggle) {
    // The coin sound serves as a bookmark. It goes straight to the engine and not through
    // GameSoundManager, so it is recorded even while the sound is switched off.
    engine::audio::playEffect(kMark, false);
    player().tap(picture(toggle));
    const auto& effects = engine::audio::status().recentEffects;
    // The search runs backwards from the newest effect, so it finds the bookmark just set and not
    // one of an earlier call. The clicks between the newest effect and the bookmark are those that
    // this tap caused.
    const auto mark = std::ranges::find(effects.rbegin(), effects.rend(), kMark, &engine::audio::Sound::file);
    return std::count_if(effects.rbegin(), mark,
                         [](const auto& effect) { return effect.file == "sounds/Vyn_button_click.mp3"; });
  };
  EXPECT_EQ(clickAfter("toggle_on"), 1);
  EXPECT_TRUE(GameSoundManager::getInstance().getDisableAll());
  EXPECT_EQ(engine::audio::status().music.file, "");
  EXPECT_EQ(clickAfter("toggle_off"), 0);
  EXPECT_FALSE(GameSoundManager::getInstance().getDisableAll());
  EXPECT_NE(engine::audio::status().music.file, "");

  // The caption's parent is the face of the button, and that one's parent is the menu item whose
  // size counts.
  const auto& mainMenu = *labelShowing(table(), "MAIN MENU").parent()->parent();
  const engine::Size panel = mainMenu.parent()->size();
  EXPECT_EQ(mainMenu.size(), engine::Size(panel.width * 0.7f, panel.height * 0.25f));
  // The cast is to a reference, so it throws if the node is no menu item. The pressed face is a
  // little smaller than the button and has a caption of its own.
  const auto* const held = dynamic_cast<const engine::MenuItem&>(mainMenu).pressedFace();
  EXPECT_EQ(held->size(), engine::Size(panel.width * 0.68f, panel.height * 0.23f));
  EXPECT_EQ(held->opacity(), 150);
  const auto& heldCaption = labelShowing(*held, "MAIN MENU");
  EXPECT_EQ(heldCaption.fontSize(), 19);
  EXPECT_EQ(heldCaption.color(), engine::color::kYellow);
  player().tap("MAIN MENU");
  player().see("Do you really want to Quit the Game ?", 1s);
}

TEST_F(Table, PhrasesGoToTheTableAndShowOverTheirSender) {
  openForTwo();
  player().tap(picture("chat_button"));
  player().wait(0.4s);
  player().tap("Hurry up, please");
  player().wait(0.25s);
  EXPECT_FALSE(shows("Hurry up, please")) << "the panel has left, and the own bubble waits for the echo";
  const xmpp::Element message = wire.stanzas().back();
  EXPECT_EQ(message.attr("type"), "chat");
  EXPECT_EQ(message.attr("to"), kTable);
  EXPECT_EQ(message.childText("body"), "Hurry up, please");

  const auto say = [&](const std::string& id, const std::string& text) {
    // The sender is an address with a device after the slash; the board has to find the player by
    // the part before it.
    wire.send("<message type='chat' from='" + id + "/phone'>" + el("body", text) + "</message>");
    player().frame();
  };
  say(kNobody, "Psst");
  say(kRavi, "First");
  say(kRavi, "Second");
  // Someone without a seat gets no bubble, and a second phrase from the same player replaces the
  // first at once.
  EXPECT_FALSE(shows("Psst") || shows("First"));
  EXPECT_TRUE(isAbove(player().see("Second", 0s), kRavi));
  // The bubble lasts between 2.3 and 2.6 s from its phrase.
  player().wait(2.3s);
  EXPECT_TRUE(shows("Second"));
  player().gone("Second", 0.3s);
}

TEST_F(Table, TheWinnerEndsThePlay) {
  openForTwo();
  turn(me());
  fromTable("game:iq:broadcast:winner", el("winner", kRavi) + el("timeout", 15000));
  EXPECT_NE(engine::director().content<GameScene>()->childByTag(100), nullptr);
  EXPECT_FALSE(GamePlay::getInstance().isTableJoined());
  // The table is no longer joined, so a late turn must not bring the dice back over the result.
  turn(me());
  EXPECT_FALSE(shows(picture("tap_text")));
  EXPECT_EQ(countShown("_goti.png"), 0);

  // The result screen ends its board as it leaves, by when the next one is built.
  openForTwo();
  turn(me());
  EXPECT_TRUE(shows(picture("tap_text")));
}

}  // namespace
}  // namespace board_test
