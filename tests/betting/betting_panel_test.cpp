/*
 * Drives a betting panel above a seated table with taps and server pushes, and checks the texts
 * and pictures it shows against the messages it sends. The EndlessPanel fixture puts the panel
 * into the scene itself and keeps a weak pointer to it. A push updates the table, after which the
 * tests call the panel's matching handler to make it read the new state. Controls are found by
 * picture name and index, or by their height on the screen, so a change to the order or alignment
 * of a row also changes what the helpers return.
 */
#include "betting/betting_panel.h"

#include "betting/infinite_number_bets.h"
#include "engine/menu.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "engine/texture.h"
#include "game/model/vyn_game.h"
#include "tests/betting/table_fixture.h"
#include "ui/style.h"

namespace betting_test {
namespace {

using SnakeLadder::InfinteModeBetType;
using SnakeLadder::playerColor;

// The number list sends its bets under this name too, so a count taken after the list was used
// includes them.
constexpr char kSendBet[] = "vyn:iq:sendbetupdate";

// The two lists are matched by position: "9,250" with "200,300" puts 200 on square 9 and 300 on
// square 250. The stakes are also sent as the winnings, so a return that differs from its stake
// cannot have been copied from there.
std::string numberBets(const std::string& squares, const std::string& stakes) {
  return "<bet_category type='number'>" +
         xml({{"betplaced_number", squares}, {"betplaced_amount", stakes}, {"betwining_amount", stakes}}) +
         "</bet_category>";
}

// The board never opens the panel, so the test plays its part.
class EndlessPanel : public AtATable {
 protected:
  // The values index the list of BET buttons, so they have to follow the order in which placesOf
  // finds the rows: 0 sends a number bet, 1 a ladder bet and 2 a goti bet.
  enum Row { kNumbers, kLadder, kGoti };

  // To be called once the player is seated. The 0.4 seconds pass before a test looks up positions
  // in the panel.
  void open() {
    panel = scene().add(BettingPanel::createLayer(640, 960), {.z = 50});
    player().wait(0.4s);
  }

  // The amounts reach the table before they reach the panel.
  void echo(const std::string& player, const std::string& type, InfinteModeBetType kind, int amount, int winnings,
            int square = 0) {
    // The table is told the bet by its type string and the panel by kind. Neither is derived from
    // the other, so a caller has to pass a pair that agrees.
    tablePush("vyn:iq:betupdate", xml({{"player", player},
                                       {"type", type},
                                       {"totalamount", std::to_string(amount)},
                                       {"betwinning", std::to_string(winnings)},
                                       {"number", std::to_string(square)}}));
    panel->onInfiniteModeBidUpdateReceived(
        {.kind = kind, .player = player, .totalamount = amount, .betwinning = winnings, .number = square});
  }

  void tapBet(Row row) { player().tapAt(placesOf("newbetting_bet_button").at(row)); }
  // Index 1 is the arrow of the units wheel: four taps take 37 through 38, 39 and 30 to 31.
  void tapUnitsUp() { player().tapAt(placesOf("nextNumberArrow").at(1)); }
  std::string wheels() {
    // Joins the texts at the height of the digit pictures, so square 37 reads "037". Another text
    // at that height would end up in the string.
    return base::join(textsAt(*panel, heightOf(picture("newbetting_number_placeholder")), 1), "");
  }
  // Needs at least one shortcut button on the screen, because front() of an empty vector is
  // undefined.
  std::vector<std::string> shortcuts() { return textsAt(*panel, placesOf("shortcut_bets_button").front().y, 1); }
  // Turn times are passed in seconds. Dividing by 1000.0 keeps the fraction, so 1500 ms become
  // 1.5.
  static double now() { return base::Clock::unixMillis() / 1000.0; }

  // Closing the panel hides it and leaves it in the scene, which is why a test can still ask for
  // its visibility after the back key.
  engine::Weak<BettingPanel> panel;
};

// createLayer alone gives a panel without children. Each of these handlers can arrive before the
// panel enters the scene, so it has to return without reaching for rows that do not exist yet, and
// must not build them early.
TEST_F(EndlessPanel, IgnoresTheBoardUntilItIsBuilt) {
  sitAtEndlessTable();
  const auto unbuilt = BettingPanel::createLayer(640, 960);
  unbuilt->onPlayerTurnReceived(me(), true, now(), now() + 10);
  unbuilt->updateDiceNumber(3);
  unbuilt->updateUI();
  unbuilt->updateAvatarForID();
  unbuilt->onAnyPlayerLeftTheGame();
  unbuilt->onInfiniteModeBidUpdateReceived({.player = me()});
  unbuilt->onInfiniteModeOddsUpdateReceived();
  unbuilt->animationFuncInfiniteModeBetWins(playerColor::Blue, InfinteModeBetType::Goti, 1);
  unbuilt->updateBetAndWonInfo();
  EXPECT_THAT(unbuilt->children(), IsEmpty());
}

TEST_F(EndlessPanel, SendsEachKindOfBetAndShowsOnlyItsOwnEchoes) {
  sitAtEndlessTable();
  open();
  EXPECT_EQ(wheels(), "037");
  EXPECT_TRUE(shows("37.50"));
  EXPECT_EQ(placesOf("newbetting_green").size(), 1u);
  // The baseline for the count after the echoes, when two ladder bets of the local player leave a
  // single blue picture.
  EXPECT_THAT(placesOf("newbetting_blue"), IsEmpty());
  for (const Row row : {kNumbers, kLadder, kGoti}) tapBet(row);
  // The stakes differ from row to row, so a button wired to the wrong row shows up here. Of the
  // three messages, the number bet alone names a square.
  EXPECT_THAT(sent(kSendBet),
              ElementsAre("type=number amount=100 number=37", "type=ladder amount=200", "type=goti amount=300"));
  EXPECT_EQ(timesLogged("bet placed from Betting Panel"), 3);

  // The other player's 7000 must stay out of the local totals. Of the local player's two echoes
  // the stakes add up, 200 + 200 = 400, while the return is replaced by the latest figure, 1200
  // and not 1800. The 600 sent by the three taps above count for nothing until they are echoed.
  echo(kRavi, "ladder", InfinteModeBetType::Ladder, 7000, 7001);
  echo(me(), "ladder", InfinteModeBetType::Ladder, 200, 600);
  echo(me(), "ladder", InfinteModeBetType::Ladder, 200, 1200);
  EXPECT_THAT(textsAt(*panel, labelIn(*panel, "YOUR BET ")->worldPosition().y, 1), ElementsAre("YOUR BET ", "400"));
  EXPECT_THAT(textsAt(*panel, labelIn(*panel, "RETURNS ")->worldPosition().y, 1), ElementsAre("RETURNS ", "1,200"));
  EXPECT_EQ(placesOf("newbetting_blue").size(), 1u);

  // The push carries the new odds to the table, and the call without arguments makes the panel
  // fetch them from there.
  tablePush("vyn:iq:oddsupdate", "<ladder_odds>7.25</ladder_odds>");
  panel->onInfiniteModeOddsUpdateReceived();
  EXPECT_TRUE(labelIn(*panel, "7.25"));
  player().tapAt(placesOf("newbetting_info_button").at(kLadder));
  player().see("You will get money if anyones climbs ladder", 1s);
}

TEST_F(EndlessPanel, ThePickerChoosesTheSquareAndNotesTheFirstFour) {
  sitAtEndlessTable();
  open();
  // Square 37 is bet on here and again in the first turn of the loop, yet the shortcuts list it
  // once.
  tapBet(kNumbers);
  for (int turn = 0; turn < 4; ++turn) {
    tapBet(kNumbers);
    tapUnitsUp();
  }
  // The fifth different square. Four shortcuts are taken by then, so 31 is sent as a bet but not
  // noted.
  tapBet(kNumbers);
  // The units wheel went from 9 to 0 on the way without carrying into the tens, so 39 was followed
  // by 30 and not by 40.
  EXPECT_EQ(wheels(), "031");
  EXPECT_TRUE(shows("31.50"));
  EXPECT_THAT(shortcuts(), ElementsAre("37", "38", "39", "30"));
  EXPECT_EQ(sent(kSendBet).back(), "type=number amount=100 number=31");

  // A change of seats chooses the player's own square again: here none, and then one beyond the board.
  wire.forget();
  shell().getGameObject()->seatOf(me())->position = "0";
  panel->onNewPlayerJoinedTheGame();
  EXPECT_TRUE(shows("99.50"));
  tapBet(kNumbers);
  // The wire was emptied before the seat changed, so nothing sent here means that this tap was
  // refused, although the panel still shows odds.
  EXPECT_THAT(sent(kSendBet), IsEmpty());
  shell().getGameObject()->seatOf(me())->position = "730";
  panel->onNewPlayerJoinedTheGame();
  EXPECT_TRUE(labelIn(*panel, "0.00"));
}

TEST_F(EndlessPanel, FollowsThePlayersAndTheirTurns) {
  sitAtEndlessTable({}, seatAt(kMira, 3, "Mira", 64));
  open();
  EXPECT_EQ(placesOf("Avatar.png").size(), 3u);
  EXPECT_TRUE(labelIn(*panel, "250000"));
  // Until this call the money stands as the plain number. It is then shortened in units of
  // 100,000, so 250000 reads "2.5 L".
  panel->updateInfo();
  EXPECT_TRUE(labelIn(*panel, "2.5 L"));
  tablePush("vyn:iq:tableupdate", xml({{"player_left", kMira}}));
  panel->onAnyPlayerLeftTheGame();
  EXPECT_FALSE(shows(picture("redAvatar")));

  // The default picture takes the player's, and stays the size it is.
  const auto& portrait =
      dynamic_cast<const engine::Sprite&>(*labelIn(*panel, "12")->parent()->parent()->children().front());
  // The label "12" lies two levels below its seat's frame, whose first child is the portrait.
  // Without children of its own the portrait has had its texture exchanged, rather than a second
  // picture laid over it.
  EXPECT_THAT(portrait.children(), IsEmpty());
  EXPECT_EQ(portrait.size(), engine::pictureSize("bettingPanel/defaultAvatar.png"));
  EXPECT_EQ(portrait.texture(), engine::Texture::load(ui::picture::kDefaultAvatar));

  // Another's dice is a picture in the middle of its holder; the player's own an item of the picture's own size a
  // little left of and below it, which shows the picture at 1.2.
  const auto holder = [&]() -> engine::Node& {
    // Looks the holder up again at each call, so the result stays right when a new turn changes
    // what lies inside it.
    return *findNode<engine::Node>(
        *panel, [](const engine::Node& node) { return base::contains(node.describe().picture, "dice_placeholder"); });
  };
  // Start and end are practically the same moment. The share of time left has to come out as 0
  // here and not as the result of a division by zero.
  panel->onPlayerTurnReceived(kRavi, false, now(), now());
  EXPECT_FALSE(findNode<engine::MenuItem>(holder()));
  const engine::Node& still = *findNode<engine::Node>(
      holder(), [](const engine::Node& node) { return base::contains(node.describe().picture, "Dice_Rolling0_101"); });
  EXPECT_EQ(still.position(), holder().centre());
  EXPECT_FLOAT_EQ(still.scale(), 1.2f);
  EXPECT_EQ(findNode<engine::ProgressTimer>(*panel)->percentage(), 0);
  engine::Node& raviFrame = *labelIn(*panel, "12")->parent()->parent();
  EXPECT_TRUE(raviFrame.hasActions());
  // Another player's dice is a plain picture without a menu item, so a tap on it must not send a
  // roll.
  player().tap(picture("Dice_Rolling0_101"));
  EXPECT_THAT(sent("vyn:iq:senddiceroll"), IsEmpty());

  // A frame that stops is set upright at its size, where its shake left it.
  const engine::Vec2 shaken = raviFrame.position() + engine::Vec2(3, 4);
  // Puts the frame into the state of a shake cut off halfway: moved by (3, 4), enlarged and
  // tilted. The next turn has to undo the scale and the tilt but not the shift.
  raviFrame.apply({.at = shaken, .scale = 1.05f, .rotation = 2});
  panel->onPlayerTurnReceived(me(), true, now() - 4, now() + 6);
  EXPECT_EQ(raviFrame.position(), shaken);
  EXPECT_EQ(raviFrame.scale(), 1);
  EXPECT_EQ(raviFrame.rotation(), 0);
  const engine::MenuItem& dice = *findNode<engine::MenuItem>(holder());
  EXPECT_EQ(dice.position() - holder().centre(), engine::Vec2(-15, -10));
  EXPECT_EQ(dice.scale(), 1);
  EXPECT_EQ(dice.size(), dice.normalFace()->size());
  EXPECT_FLOAT_EQ(dice.normalFace()->scale(), 1.2f);
  // The turn began 4 seconds ago and ends in 6, so 6 of 10 seconds are left. The tolerance covers
  // the time between the calls of now().
  EXPECT_NEAR(findNode<engine::ProgressTimer>(*panel)->percentage(), 60, 0.1);
  EXPECT_FALSE(labelIn(*panel, "12")->parent()->parent()->hasActions());
  EXPECT_FALSE(shows(picture("waitingforopponent")));
  player().tap(picture("tap_text"));
  player().tap(picture("Dice_Rolling0_101"));
  // One tap went to the hint and one to the dice, and together they may cause a single roll.
  EXPECT_EQ(sent("vyn:iq:senddiceroll").size(), 1u);
  EXPECT_FALSE(shows(picture("tap_text")));

  panel->updateDiceNumber(4);
  EXPECT_FALSE(findNode<engine::ProgressTimer>(*panel));
  player().see(picture("Dice_Rolling4_110"), 1.1s);
  // A dice has no 9, so the panel falls back to the resting picture. The 4 shown just before makes
  // that return visible.
  panel->updateDiceNumber(9);
  player().wait(1s);
  EXPECT_TRUE(shows(picture("Dice_Rolling0_101")));
}

TEST_F(EndlessPanel, PulsesTheIconForTheLocalPlayersPayout) {
  sitAtEndlessTable();
  open();
  const auto& icon = *findNode<engine::Node>(
      *panel, [](const engine::Node& node) { return node.describe().picture.ends_with("newbetting_gotipitna.png"); });
  const float before = icon.worldPosition().y;
  // Green is not the local player's colour, and the next payout is for another kind of bet, so
  // neither may move the goti icon.
  panel->animationFuncInfiniteModeBetWins(playerColor::Green, InfinteModeBetType::Goti, 100);
  panel->animationFuncInfiniteModeBetWins(playerColor::Blue, InfinteModeBetType::Number, 100);
  EXPECT_FALSE(icon.hasActions());
  panel->animationFuncInfiniteModeBetWins(playerColor::Blue, InfinteModeBetType::Goti, 100);
  EXPECT_TRUE(icon.hasActions());
  // No time passes between the call and this check, so the icon is lifted by the call itself and
  // not by the first frame of its animation.
  EXPECT_GT(icon.worldPosition().y, before);
}

TEST_F(EndlessPanel, KeepsTouchesAndKeysFromTheBoardUntilItIsClosed) {
  sitAtEndlessTable();
  // The place is noted before the panel opens, so both taps below hit the same point of the board,
  // once covered and once free.
  const engine::Vec2 diceTwo = placesOf("dice2_small").at(0);
  open();
  // A refresh while the panel is open must not give touches back to the board.
  panel->updateUI();
  player().tapAt(diceTwo);
  EXPECT_THAT(sent("vyn:iq:senddicebetupdate"), IsEmpty());

  player().back();
  player().wait(0.4s);
  EXPECT_FALSE(panel->isVisible());
  player().tapAt(diceTwo);
  EXPECT_THAT(sent("vyn:iq:senddicebetupdate"), ElementsAre("bet=2"));
}

// A classic table has no endless bets, so the panel builds no rows there. Both calls still have to
// cope with the missing labels.
TEST_F(EndlessPanel, HasNoRowsAtAClassicTable) {
  sitAtClassicTable();
  open();
  panel->createBetsInfoLabel();
  panel->updateBetAndWonInfo();
  EXPECT_FALSE(labelIn(*panel, "BET"));
}

TEST_F(EndlessPanel, OpensTheNumberListOnlyOnceThereIsABet) {
  sitAtEndlessTable();
  open();
  player().tap("ALL");
  player().see("Place bet on Number First", 1s);
  player().gone("Place bet on Number First", 3s);
  echo(me(), "number", InfinteModeBetType::Number, 100, 950, 9);
  // An echo alone is enough for a shortcut; no BET button was tapped in this test.
  EXPECT_THAT(shortcuts(), ElementsAre("9"));
  player().tap(picture("shortcut_bets_button"));
  player().wait(0.4s);
  ASSERT_TRUE(panel->child<InfiniteNumberBets>());
  EXPECT_EQ(panel->child<InfiniteNumberBets>()->z(), 10000);

  // The back key closes the topmost layer alone: the list goes and the panel beneath it stays.
  player().back();
  player().wait(0.4s);
  EXPECT_FALSE(panel->child<InfiniteNumberBets>());
  EXPECT_TRUE(panel->isVisible());
}

// An echo leaves the rows where they stand, even pulled beyond their top by a finger that still holds them.
TEST_F(EndlessPanel, AnEchoKeepsTheRowsWhereTheyAreHeld) {
  sitAtEndlessTable();
  open();
  const auto& rows = *findNode<engine::TableView>(*panel);
  const engine::Vec2 middle = rows.toWorld(rows.centre());
  engine::InputDispatcher& input = engine::director().input();
  input.touchDown(middle);
  // Moves in six steps of 20 points, 120 in all, so that the table sees a drag and not a single
  // jump.
  for (int step = 1; step <= 6; ++step) input.touchMove(middle - engine::Vec2(0, 20 * step));
  const float held = rows.scrolled();
  // The list has to be pulled beyond its top for the test to mean anything. At 0, a reset caused
  // by the echo would go unnoticed.
  ASSERT_LT(held, 0);
  echo(me(), "ladder", InfinteModeBetType::Ladder, 200, 600);
  EXPECT_TRUE(labelIn(*panel, "600"));
  EXPECT_EQ(rows.scrolled(), held);
  // Lets go where the last move ended, which adds no movement and leaves no touch held in the
  // dispatcher.
  input.touchUp(middle - engine::Vec2(0, 120));
}

TEST_F(EndlessPanel, TheNumberListAddsAUnitToTheTablesLatestStake) {
  sitAtEndlessTable(numberBets("9,250", "200,300"));
  open();
  player().tap("ALL");
  player().wait(0.4s);
  engine::Node& list = *panel->child<InfiniteNumberBets>();
  const std::vector<engine::Vec2> buttons = placesOf("allNumberBets/VynLorba_bet_button");
  // A row reads square, stake, return and odds: 200 at 9.50 return 1,900. Square 250 lies beyond
  // the board, so its odds and return are 0.
  const auto row = [&](int index) { return base::join(textsAt(list, buttons.at(index).y, 14), " "); };
  EXPECT_EQ(row(0), "9 200 1,900 9.50");
  EXPECT_EQ(row(1), "250 300 0 0.00");

  // Each tap sends a bet, but the row shows the table's stake plus one unit. The table still holds
  // 200 after both taps, so the row reads 300 and not 400. The echo then raises the table to 400,
  // and the next tap shows 500 with 500 × 9.5 = 4,750.
  player().tapAt(buttons[0]);
  player().tapAt(buttons[0]);
  EXPECT_EQ(row(0), "9 300 2,850 9.50");
  echo(me(), "number", InfinteModeBetType::Number, 200, 3800, 9);
  player().tapAt(buttons[0]);
  EXPECT_EQ(row(0), "9 500 4,750 9.50");
  EXPECT_THAT(sent(kSendBet), testing::AllOf(testing::SizeIs(3), testing::Each("type=number amount=100 number=9")));

  // The table loses its categories and the second bet.
  VYNGame& table = *shell().getGameObject();
  // With its bet gone from the table, the second row must not send anything. The first still finds
  // its stake of 400, sends again and stays at 500, even without the categories.
  table.getTableInfo().bettingInfo.reset();
  table.seatOf(me())->betInfo->number->bets.pop_back();
  player().tapAt(buttons[1]);
  EXPECT_EQ(sent(kSendBet).size(), 3u);
  player().tapAt(buttons[0]);
  EXPECT_EQ(row(0), "9 500 4,750 9.50");
  EXPECT_EQ(sent(kSendBet).size(), 4u);
}

// The largest stakes and squares keep their sizes, and the BET button and the picker keep their insets.
TEST_F(EndlessPanel, KeepsEachTextAtItsSizeAndPlace) {
  sitAtEndlessTable(numberBets("100,9", "9999999,300"));
  open();
  // Collects the texts of labels whose scale is not 1, so an empty result is the good one and a
  // failure names the culprits. Returning false makes findNode go on to the next label.
  const auto unscaledLabels = [](engine::Node& root) {
    std::vector<std::string> scaled;
    findNode<engine::Label>(root, [&](const engine::Label& label) {
      if (label.scale() != 1) scaled.push_back(label.text());
      return false;
    });
    return scaled;
  };
  EXPECT_THAT(unscaledLabels(*panel), IsEmpty());

  const engine::Label& bet = *labelIn(*panel, "BET");
  const engine::Node& button = *bet.parent();
  const engine::Label& unit = *labelIn(const_cast<engine::Node&>(button), "100");
  // Square 100 and the unit of 100 give the same text, so the shortcut is told apart by its
  // parent.
  const engine::Label& shortcut = *findNode<engine::Label>(
      *panel, [&](const engine::Label& label) { return label.text() == "100" && label.parent() != &button; });
  engine::Node* wheels[3] = {};
  int wheel = 0;
  findNode<engine::Node>(*panel, [&](const engine::Node& node) {
    if (node.describe().picture.ends_with("newbetting_number_placeholder.png") && wheel < 3) {
      wheels[wheel++] = const_cast<engine::Node*>(&node);
    }
    return false;
  });
  // Has to hold before the sort, which reads x through the pointers and would follow a null one.
  // Afterwards index 0 is the leftmost wheel, 1 the tens and 2 the units.
  ASSERT_EQ(wheel, 3);
  std::ranges::sort(wheels, {}, [](const engine::Node* node) { return node->x(); });
  const engine::Label& tens = *findNode<engine::Label>(*wheels[1], [](const engine::Label&) { return true; });
  const auto buttonShowing = [&](const char* file) -> engine::MenuItem& {
    engine::MenuItem* const found = findNode<engine::MenuItem>(*panel, [&](const engine::MenuItem& item) {
      return item.normalFace() && item.normalFace()->describe().picture.ends_with(file);
    });
    EXPECT_TRUE(found) << file;
    return *found;
  };
  // The label lies in a face and the face in the menu item, hence two steps up. The cast is
  // unchecked, so another level in between would make it wrong.
  engine::MenuItem& all = *static_cast<engine::MenuItem*>(labelIn(*panel, "ALL")->parent()->parent());
  const engine::Label& heldAll = *findNode<engine::Label>(*all.pressedFace());

  const struct {
    const char* what;
    float shown;
    float expected;
  } kPlaces[] = {
      {"BET, left inset", bet.boundingBox().left(), 5},
      {"BET, size", bet.fontSize(), 25},
      {"unit, right inset", button.width() - unit.boundingBox().right(), 5},
      {"unit, size", unit.fontSize(), 28},
      {"shortcut, size", shortcut.fontSize(), 25},
      {"shortcut, x", shortcut.x(), shortcut.parent()->width() / 2},
      {"tens digit, x", tens.x(), 0.55f * wheels[1]->width()},
      {"units digit, x", findNode<engine::Label>(*wheels[2], [](const engine::Label&) { return true; })->x(),
       0.5f * wheels[2]->width()},
      {"BET button, z", static_cast<float>(button.z()), 10},
      {"info button, z", static_cast<float>(buttonShowing("newbetting_info_button.png").z()), 10},
      {"wheel arrow, z", static_cast<float>(buttonShowing("nextNumberArrow.png").z()), 1},
      {"ALL held, size", heldAll.fontSize(), 20},
  };
  for (const auto& place : kPlaces) EXPECT_NEAR(place.shown, place.expected, 0.01) << place.what;
  EXPECT_EQ(heldAll.color(), engine::color::kWhite) << "ALL keeps its face while it is held";

  player().tap("ALL");
  player().wait(0.4s);
  engine::Node& list = *panel->child<InfiniteNumberBets>();
  // 9,999,999 is 99.99999 units of 100,000. The text is cut off after two decimals, as rounding
  // would give 100.00.
  EXPECT_TRUE(labelIn(list, "99.99 L"));
  EXPECT_THAT(unscaledLabels(list), IsEmpty());
  EXPECT_EQ(labelIn(list, "100")->fontSize(), 60);
  // A row's pictures in drawing order: the separator between the stake's coin and the return's.
  const engine::Node& row = *findNode<engine::Sprite>(list, [](const engine::Sprite& sprite) {
    return sprite.describe().picture == "allNumberBets/VynLorba_placeholder.png";
  });
  std::vector<std::string> pictures;
  for (const engine::Node* child : row.children()) {
    if (dynamic_cast<const engine::Sprite*>(child)) pictures.emplace_back(child->describe().picture);
  }
  EXPECT_THAT(pictures,
              ElementsAre(HasSubstr("number_placeholder"), HasSubstr("allbets_odds"), HasSubstr("newbetting_coin"),
                          HasSubstr("column_separator"), HasSubstr("newbetting_coin")));
}

}  // namespace
}  // namespace betting_test
