/*
 * Follows the end of a game from the winner push to the screens it brings up. At a classic table a
 * celebration runs for ten seconds and gives way to a ranking with a countdown, while at an
 * endless table the round's figures appear at once. The Result fixture notes the moment of the
 * push, and its waits are measured from there, so the steps of the celebration can be checked to a
 * fraction of a second. Places, sizes and drawing order are read from the nodes on the screen, and
 * messages from the wire.
 */
#include "app/layer_names.h"
#include "betting/infinite_result_layer.h"
#include "betting/result_layer.h"
#include "betting/winner_layer.h"
#include "engine/audio.h"
#include "engine/table_view.h"
#include "engine/texture.h"
#include "game/game_scene.h"
#include "screens/main_menu_scene.h"
#include "tests/betting/table_fixture.h"
#include "ui/widgets.h"
#include "ui/zelvo_label.h"

namespace betting_test {
namespace {

constexpr char kWinner[] = "game:iq:broadcast:winner";
constexpr char kLeave[] = "vyn:iq:leavetable";
constexpr char kEndlessBet[] = "vyn:iq:sendbetupdate";

// Builds one player's element of the push. more is inserted as it stands, so it has to be finished
// XML.
std::string line(const std::string& id, const std::string& name, int color, int rank, const std::string& more = {}) {
  return "<player>" +
         xml({{"id", id}, {"name", name}, {"color", std::to_string(color)}, {"position", std::to_string(rank)}}) +
         more + "</player>";
}

// Searches the record of recent effects, so it tells whether the sound was started and not whether
// it can still be heard.
bool hasPlayedWinSound() {
  return std::ranges::any_of(engine::audio::status().recentEffects,
                             [](const auto& sound) { return base::contains(sound.file, "ingame_win_sound"); });
}

// The bounds of the first shown picture whose name contains that.
engine::Rect boundsOf(const std::string& picture) {
  for (const host::ShownNode& node : host::shownNodes()) {
    if (base::contains(node.picture, picture)) return node.bounds;
  }
  // Reports the failure and returns an empty rectangle, so the test runs on and later comparisons
  // with it may fail as well.
  ADD_FAILURE() << picture << " is not shown";
  return {};
}

// Where the first shown node with that text or picture comes in drawing order, bottom first.
std::ptrdiff_t drawnIndex(const std::string& textOrPicture) {
  // The list is kept in a local variable because both iterators have to come from the same
  // snapshot. A text has to match entirely, a picture name in part. If nothing matches, the
  // failure is reported and the index is one past the last.
  const std::vector<host::ShownNode> nodes = host::shownNodes();
  const auto found = std::ranges::find_if(nodes, [&](const host::ShownNode& node) {
    return node.text == textOrPicture || (!node.picture.empty() && base::contains(node.picture, textOrPicture));
  });
  EXPECT_NE(found, nodes.end()) << textOrPicture << " is not shown";
  return found - nodes.begin();
}

class Result : public AtATable {
 protected:
  // The result screens of both modes carry this tag. One has to be in the scene, as the pointer is
  // followed unchecked.
  static engine::Node& screen() { return *scene().childByTag(app::tag::kResult); }

  void pushWinner(const Fields& fields, const std::string& lines) {
    // The moment is taken before the push, so the time spent handling it already counts towards
    // the seconds of the celebration.
    m_pushed = base::Clock::now();
    tablePush(kWinner, xml(fields) + (lines.empty() ? "" : xml({{"playersDetails", lines}})));
  }
  // Waits only for what is left: at second 2.1, a call with 2.35 waits a quarter of a second. The
  // seconds therefore have to be asked for in rising order.
  void waitUntilSecond(double second) { player().wait(m_pushed + engine::Seconds(second) - base::Clock::now()); }

  void reachRanking(const std::string& lines, const std::string& timeout = "15000") {
    sitAtClassicTable();
    pushWinner({{"winner", kRavi}, {"timeout", timeout}}, lines);
    // The ranking replaces the celebration at ten seconds, and the extra 0.2 puts the test safely
    // past the change.
    waitUntilSecond(10.2);
  }

  static std::string threeLines() {
    // The local player alone gets betting figures. 1 bet won out of 3 is the source of the 33% in
    // the details.
    const std::string bets = xml({{"moneywon", "150000"},
                                  {"betswon", "1"},
                                  {"totalbets", "3"},
                                  {"ladderclimbs", "4"},
                                  {"snakesbites", "5"},
                                  {"jackpots", "6"}});
    // The lines come in the order of ranks 3, 1 and 2, so a ranking that kept the order of the
    // push would be noticed.
    return line(kMira, "Mira", 3, 3) + line(kRavi, "Ravi", 2, 1) + line("me", "Asha", 1, 2, bets);
  }

 private:
  // Set by pushWinner, which has to run before the first waitUntilSecond.
  base::TimePoint m_pushed;
};

using Celebration = Result;

TEST_F(Celebration, PaysThePotLinesUpThePlayersAndCrownsTheWinner) {
  sitAtClassicTable();
  // The pot counts up from the old 500 by the added 300, which gives the 800 looked for below.
  pushWinner({{"winner", kRavi}, {"pot_winner", kRavi}, {"oldmoneywon_by_pot_winner", "500"}, {"potmoneyadd", "300"}},
             threeLines());
  engine::Node& layer = *screen().child<WinnerLayer>();
  EXPECT_EQ(layer.z(), 1000000);
  // Returns null while no such picture exists, so a step can be asked for before it has happened.
  const auto has = [&](const char* name) {
    return findNode<engine::Node>(layer,
                                  [&](const auto& node) { return base::contains(node.describe().picture, name); });
  };
  const std::pair<double, std::function<bool()>> timeline[] = {
      {2.2, [&] { return labelIn(layer, "800") && !labelIn(layer, "500"); }},
      // The pot act shrinks away and fades, and stays.
      {3.5,
       [&] {
         const engine::Node* const pot = has("win_lorba");
         return layer.childByName(kRavi) && pot && pot->scale() == 0 && pot->opacity() == 0;
       }},
      {4.2, hasPlayedWinSound},
      {5.5, [&] { return has("crown.png") != nullptr; }},
      {6.0, [&] { return has("winner_text")->opacity() > 0; }},
  };
  // Each step has to be false 0.1 seconds before its time and true 0.15 after it, so the pot's 800
  // is missing at 2.1 and there at 2.35. The banner's step follows its pointer even on the first
  // check, so the banner has to exist, still invisible, before second 6.
  for (const auto& [second, holds] : timeline) {
    waitUntilSecond(second - 0.1);
    EXPECT_FALSE(holds()) << second;
    waitUntilSecond(second + 0.15);
    EXPECT_TRUE(holds()) << second;
  }
  engine::Node& winner = *layer.childByName(kRavi);
  // The winner ends up in the middle at three times the size, and its card shows the pot's new
  // total. The local player's card keeps its size and its own money.
  EXPECT_NEAR((winner.position() - layer.centre()).length(), 0, 0.1);
  EXPECT_FLOAT_EQ(winner.scale(), 3);
  EXPECT_TRUE(labelIn(winner, "800"));
  EXPECT_TRUE(labelIn(*layer.childByName(me()), "2.5 L"));
  EXPECT_FLOAT_EQ(layer.childByName(me())->scale(), 1);

  player().tapAt({38, 920});  // The strip's back button.
  waitUntilSecond(9.9);
  // The tap on the strip's back button must not get through the celebration, and the board beneath
  // has to last until the ranking comes.
  EXPECT_FALSE(shows("MAIN MENU"));
  EXPECT_TRUE(hasBoard());
  waitUntilSecond(10.1);
  EXPECT_TRUE(shows("NEW TABLE"));
  EXPECT_FALSE(screen().child<WinnerLayer>());
  EXPECT_FALSE(hasBoard());
}

TEST_F(Celebration, StartsWithTheSeatsWithoutAPotWinnerWhateverTheirColours) {
  enterAsGuest();
  // Neither seat is named as pot winner, so the pot act is left out. Colour 9 belongs to no
  // player, and its seat has to be placed all the same.
  scene().add(WinnerLayer::createLayer({{.playerid = "a", .playercolor = "1"}, {.playerid = "b", .playercolor = "9"}},
                                       {.winner = "b"}));
  // From an action, which starts at the next frame.
  EXPECT_FALSE(scene().child<WinnerLayer>()->childByName("a"));
  player().wait(0.5s);
  EXPECT_FALSE(shows(picture("win_lorba")));
  // Seats divide the width evenly: the second of two stands at 2/3 of 640, about 426.7.
  EXPECT_NEAR(scene().child<WinnerLayer>()->childByName("b")->x(), 640 * 2 / 3.0, 0.1);
  // Without the pot act the crown comes within about 2.2 seconds, while the full celebration needs
  // 5.5.
  player().see(picture("crown.png"), 1.7s);
}

TEST_F(Celebration, FliesFourSeatsAtTheirScaleAndHangsTheBannerHigh) {
  enterAsGuest();
  WinnerLayer::Seats seats;
  for (const char* id : {"a", "b", "c", "d"})
    seats.push_back({.playerid = id, .playercolor = "1", .money_left = "99999999"});
  engine::Node& layer = scene().add(WinnerLayer::createLayer(seats, {.winner = "b"}));
  player().wait(0.35s);
  for (int seat = 0; seat < 4; ++seat) {
    const engine::Node& holder = *layer.childByName(seats[seat].playerid);
    EXPECT_FLOAT_EQ(holder.scale(), 1.5f) << seat;
    // Four seats leave five equal gaps, so the first stands at 1/5 of the width and the last at
    // 4/5.
    EXPECT_NEAR(holder.x(), layer.width() * (seat + 1) / 5, 0.1) << seat;
    const engine::Label& money =
        *findNode<engine::Label>(const_cast<engine::Node&>(holder), [](auto&) { return true; });
    // Even for 99,999,999 the money keeps its font size and scale, so it is not shrunk to fit its
    // card.
    EXPECT_EQ(money.fontSize(), 27);
    EXPECT_EQ(money.scale(), 1);
    EXPECT_EQ(money.boundingBox().origin, engine::Vec2(3, -6));
  }
  player().see(picture("winner_text"), 3s);
  // The winner is raised above the other seats, so they cannot cover it as it moves in and grows.
  EXPECT_EQ(layer.childByName("b")->z(), 5);
  const engine::Node& banner = *findNode<engine::Node>(
      layer, [](const engine::Node& node) { return base::contains(node.describe().picture, "winner_text"); });
  EXPECT_NEAR((banner.position() - layer.point(0.5, 0.82)).length(), 0, 0.01);
}

// It comes in from the screen's first step, at the next frame, and the ranking ten seconds after it.
TEST_F(Celebration, ComesInAtTheScreensFirstStep) {
  sitAtClassicTable();
  engine::Node& result = scene().add(ResultLayer::createLayer({.winner = kRavi}, 15000));
  EXPECT_FALSE(result.child<WinnerLayer>());
  player().wait(0.05s);
  EXPECT_TRUE(result.child<WinnerLayer>());
}

TEST_F(Celebration, EndsTheBoardWhenItIsCutShort) {
  sitAtClassicTable();
  // No seat has this id, so there is nobody to crown. Without a pot act the win sound would have
  // been due well before second 4, so its absence there is not a matter of waiting too briefly.
  pushWinner({{"winner", "nobody"}}, threeLines());
  waitUntilSecond(4);
  EXPECT_FALSE(hasPlayedWinSound());
  // Joining another table replaces the scene in mid-celebration. The board has to go at once,
  // although the celebration would have ended it only at second ten.
  shell().OnJoinPublicTableSuccess();
  EXPECT_FALSE(hasBoard());
  // Past second ten, to show that the ranking of the abandoned celebration does not turn up over
  // the new scene.
  waitUntilSecond(11);
  EXPECT_FALSE(shows("NEW TABLE"));
}

TEST_F(Celebration, LeavesTheBoardOfTheNextSnapshotAlone) {
  sitAtClassicTable();
  pushWinner({{"winner", kRavi}}, threeLines());
  // A new snapshot arrives while the celebration still runs. Ending the old celebration must not
  // take the board that belongs to this snapshot with it.
  pushTable("classic", seatAt(me(), 1, "Asha", 0));
  EXPECT_TRUE(hasBoard());
}

using GameResult = Result;

TEST_F(GameResult, RanksTheLinesCountsDownAndOpensALinesDetails) {
  reachRanking(threeLines());
  EXPECT_GT(heightOf(picture("winner_text")), heightOf("Ravi"));
  // The banner belongs to the first line alone.
  EXPECT_EQ(placesOf("winner_text").size(), 1u);
  // A closed line is 200 points high, so neighbouring names lie exactly that far apart.
  EXPECT_NEAR(heightOf("Ravi") - heightOf("Asha"), 200, 0.1);
  EXPECT_NEAR(heightOf("Asha") - heightOf("Mira"), 200, 0.1);
  EXPECT_TRUE(shows("1.5 L"));
  EXPECT_TRUE(shows("REJOINING IN: "));
  // The full 15 seconds are still there at second 10.2, so the countdown starts with the ranking
  // and not with the push.
  player().see("15 secs", 0s);
  player().wait(1s);
  player().see("14 secs", 0s);

  const float asha = heightOf("Asha");
  // Index 1 is the second line, the local player's, whose figures are the ones compared below.
  player().tapAt(placesOf("9patch_button").at(1));
  EXPECT_NEAR(heightOf("Asha"), asha, 0.1);
  // The details add 300 points to the 200 of a closed line.
  EXPECT_EQ(screen().child<engine::TableView>()->cellAt(1)->height(), 500);
  const Fields details = {
      {"BETS WON:", "1"}, {"BET WINS:", "33%"}, {"LADDERS:", "4"}, {"SNAKES:", "5"}, {"JACKPOT:", "6"}};
  for (const auto& [caption, value] : details) {
    // Caption and value have to share one height, so a figure that slipped into the next row would
    // be caught.
    EXPECT_THAT(textsAt(screen(), heightOf(caption)), ElementsAre(caption, value));
  }
  player().tap("VIEW LESS");
  EXPECT_FALSE(shows("BETS WON:"));
  EXPECT_TRUE(shows("Mira"));
}

TEST_F(GameResult, KeepsTheNameTheCaptionsAndNewTableAtTheirOwnNumbers) {
  // The widest letters make the name too long. It is cut and ends in two dots, and is not scaled
  // down.
  reachRanking(line(kRavi, "WWWWWWWWWWWWWWWWWW", 2, 1));
  const engine::Label& name = *labelIn(screen(), "WWWWWWWWWWWWW..");
  EXPECT_EQ(name.fontSize(), 30);
  EXPECT_EQ(name.scale(), 1);
  // Each button has a face for its normal and its held look.
  const auto faces = [&](const std::string& text) {
    // Collects the labels of both faces by returning false from the match. The held face uses the
    // smaller font, so sorting from large to small puts the normal face at index 0 and the held
    // one at 1.
    std::vector<const engine::Label*> labels;
    findNode<engine::Label>(screen(), [&](const engine::Label& label) {
      if (label.text() == text) labels.push_back(&label);
      return false;
    });
    std::ranges::sort(labels, std::ranges::greater(), &engine::Label::fontSize);
    return labels;
  };
  const auto more = faces("VIEW MORE");
  // Has to hold before the two elements are read.
  ASSERT_EQ(more.size(), 2u);
  EXPECT_EQ(more[0]->fontSize(), 23);
  EXPECT_EQ(more[1]->fontSize(), 21);

  const auto newTable = faces("NEW TABLE");
  ASSERT_EQ(newTable.size(), 2u);
  EXPECT_EQ(newTable[0]->fontSize(), 32);
  EXPECT_EQ(newTable[1]->fontSize(), 30);
  for (const engine::Label* caption : newTable) {
    EXPECT_EQ(caption->position(), caption->parent()->centre() - engine::Vec2(0, 5));
  }
  // Climbs from the caption to the button around it. The loop ends only at a menu item, so the
  // caption has to lie in one.
  const engine::Node* button = newTable[0];
  while (!dynamic_cast<const engine::MenuItem*>(button)) button = button->parent();
  // The button is its picture's own size, and the face at 0.7 stands on its lower-left corner.
  const engine::Size picture = engine::pictureSize(ui::picture::kLargeButton);
  EXPECT_EQ(button->size(), picture);
  const engine::Rect face = boundsOf("rateus_ratenow_button.png");
  EXPECT_NEAR(face.bottom(), button->toWorld({0, 0}).y, 0.01);
  EXPECT_NEAR(face.size.height, 0.7 * picture.height, 0.01);
  // From the rejoin box's middle, its half width on and 10 back.
  const engine::Rect box = boundsOf("leaderboard_friendselected_placeholder");
  EXPECT_NEAR(button->boundingBox().left(), box.right() - 10, 0.01);
  EXPECT_NEAR(button->y(), box.centre().y + 13, 0.01);
  // The button's menu comes first, so the box lies over the end of the button that reaches into it.
  EXPECT_LT(drawnIndex("NEW TABLE"), drawnIndex("leaderboard_friendselected_placeholder"));
}

TEST_F(GameResult, AToastComesInAtOnceOverTheRanking) {
  reachRanking(threeLines());
  AppShell::showNotificationwithMessage("Welcome Achievement Unlocked ! Claim it", 4, true);
  player().see("Welcome Achievement Unlocked", 0.4s);
  // After 0.4 seconds the toast's top edge is level with the top of the screen, so it has already
  // arrived and was not held back by the ranking.
  EXPECT_NEAR(boundsOf("9patch_notification").top(), engine::visibleSize().height, 0.5);
}

// Opening or closing a line moves the content by the 300 points that the line gains or loses, so the list keeps its
// distance from the top and the line stays under the finger, even when that leaves the list beyond its end; the next
// touch lets it spring back.
TEST_F(GameResult, OpensAndClosesALineWhereItStands) {
  std::string lines;
  // The seven lines share the id "p", so a line has to be opened by its row. Opening the last one
  // must leave the one before it at 200.
  for (int rank = 1; rank <= 7; ++rank) lines += line("p", "Player " + std::to_string(rank), 1, rank);
  reachRanking(lines);
  auto& table = *screen().child<engine::TableView>();
  table.scrollTo(table.maxScrolled());
  const float scrolled = table.scrolled();
  // The upper left corner of the last line on the screen. It has to stay put while the line grows
  // downwards.
  const float lastTop = table.cellAt(6)->toWorld(table.cellAt(6)->point(0, 1)).y;
  const float contentTop = table.content().y() + table.content().height();

  player().tapAt(placesOf("9patch_button").back());
  EXPECT_EQ(table.cellAt(6)->height(), 500);
  EXPECT_EQ(table.cellAt(5)->height(), 200);
  EXPECT_EQ(table.scrolled(), scrolled);
  EXPECT_NEAR(table.content().y() + table.content().height(), contentTop, 0.01);
  EXPECT_NEAR(table.cellAt(6)->toWorld(table.cellAt(6)->point(0, 1)).y, lastTop, 0.01);

  // Opening has made room below the line, so the list is dragged up to its new end before the line
  // is closed again.
  player().drag({320, 300}, {320, 700});
  player().wait(1s);
  const float atEnd = table.scrolled();
  const float closingTop = table.cellAt(6)->toWorld(table.cellAt(6)->point(0, 1)).y;
  player().tap("VIEW LESS");
  player().wait(1s);
  EXPECT_EQ(table.cellAt(6)->height(), 200);
  EXPECT_EQ(table.scrolled(), atEnd);
  // Closing takes 300 points off the greatest scroll distance while the list keeps its own, so it
  // now stands beyond its end.
  EXPECT_GT(table.scrolled(), table.maxScrolled());
  EXPECT_NEAR(table.cellAt(6)->toWorld(table.cellAt(6)->point(0, 1)).y, closingTop, 0.01);

  // A touch alone is enough to start the spring back, and a second later the list rests at its
  // end.
  player().tapAt(table.toWorld(table.point(0.5, 0.9)));
  player().wait(1s);
  EXPECT_NEAR(table.scrolled(), table.maxScrolled(), 0.5);
}

TEST_F(GameResult, NeedsNeitherLinesNorTimeAndTheBackKeyLeaves) {
  // A negative timeout is shown as 0 and does not count below it. Without lines there is nothing
  // to open, so the ranking has no VIEW MORE button.
  reachRanking("", "-3000");
  EXPECT_TRUE(labelIn(screen(), "0 secs"));
  EXPECT_FALSE(shows("VIEW MORE"));
  player().back();
  // Lets the change of scene finish before the scene is looked at.
  settle();
  EXPECT_EQ(sent(kLeave).size(), 1u);
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_THAT(log.text(), HasSubstr("ResultLayer BACK"));
}

TEST_F(GameResult, NewTableLeavesForThePicker) {
  reachRanking(threeLines());
  player().tap("NEW TABLE");
  settle();
  EXPECT_EQ(sent(kLeave).size(), 1u);
  EXPECT_TRUE(isOn<MainMenuScene>());
  // Leaves the table just as the home button does, but the menu opens with the table selection
  // already on it.
  EXPECT_TRUE(scene().childByTag(app::tag::kTableSelection));
  EXPECT_EQ(timesLogged("Result: Restart New Game"), 1);
}

TEST_F(GameResult, HomeLeavesAndOnlyTheFirstResultOfEitherModeIsReported) {
  reachRanking(threeLines());
  player().tap(picture("home_button"));
  settle();
  EXPECT_EQ(sent(kLeave).size(), 1u);
  EXPECT_TRUE(isOn<MainMenuScene>());
  pushTable("infinite", seatAt(me(), 1, "Asha", 0));
  // Carries neither fields nor lines. At an endless table the screen is there without any wait, as
  // no celebration comes before it.
  pushWinner({}, "");
  EXPECT_TRUE(scene().child<InfiniteResultLayer>());
  // The second result comes from the other mode, and the note is still written once, so both modes
  // share it.
  EXPECT_EQ(timesLogged("First time Result Layer"), 1);
}

class RoundResult : public Result {
 protected:
  void finishRound() {
    sitAtEndlessTable();
    // This line names its rows, which gives the captions SPENT, WON and NET. Its num_won is not a
    // number and has to appear as it stands.
    const std::string ravi =
        "<deductions name='Spent'>-400</deductions><winnings name='Won'>900</winnings>"
        "<moneywon name='Net'>500</moneywon><num_won>x</num_won>";
    const std::string own = xml({{"deductions", "2400"},
                                 {"winnings", "-100"},
                                 {"moneywon", "-2500"},
                                 {"num_won", "150000"},
                                 {"current_money", "7500"},
                                 {"chips_for_reload", "600"}});
    // The local player is pushed first but ranked second, so the columns have to follow the rank
    // and not the order of the push.
    pushWinner({{"timeout", "10000"}}, line(me(), "Asha", 1, 2, own) + line(kRavi, "Ravishankara", 2, 1, ravi));
  }
};

TEST_F(RoundResult, ShowsEachPlacesFiguresInItsColumn) {
  finishRound();
  // Under the veil the tokens are gone, and the seats' cards stay.
  EXPECT_THAT(placesOf("_goti.png"), IsEmpty());
  EXPECT_THAT(placesOf("ingame_profile_"), testing::SizeIs(2));
  EXPECT_TRUE(shows("PLAYER\nMONEY"));
  EXPECT_EQ(labelIn(screen(), "7,500")->color(), engine::color::kRed);
  EXPECT_THAT(textsAt(screen(), heightOf("Ravisha.."), 2), ElementsAre("Ravisha..", "Asha"));
  // The first value belongs to place 1 and the second to place 2. The minus of -400 is dropped
  // here and that of -2500 in the net row, while the winnings keep theirs as -100.
  EXPECT_THAT(textsAt(screen(), heightOf("SPENT")), ElementsAre("SPENT", "400", "2,400"));
  EXPECT_THAT(textsAt(screen(), heightOf("WON")), ElementsAre("WON", "900", "-100"));
  EXPECT_THAT(textsAt(screen(), heightOf("NET")), ElementsAre("NET", "500", "2,500"));
  EXPECT_EQ(labelIn(screen(), "500")->color(), engine::color::kGreen);
  // The local player's loss gives two falling arrows, one at the money panel and one at the net.
  // The other player's gain gives the single rising one.
  EXPECT_EQ(countIn(screen(), "decrease_amount"), 2);
  // There are four places and two players, so two holders stay empty. Those places read "x" in the
  // row of number bets below.
  EXPECT_EQ(countIn(screen(), "placeholder_inactive"), 2);
  EXPECT_EQ(countIn(screen(), "increase_amount"), 1);
  EXPECT_THAT(textsAt(screen(), heightOf(picture("newgameinfo_numberbets"))), ElementsAre("x", "1.5 L", "x", "x"));
  EXPECT_TRUE(labelIn(screen(), "600"));

  EXPECT_TRUE(shows("Next Round Starting In "));
  player().see("10 secs", 0s);
  player().wait(3s);
  player().see("7 secs", 0s);
  // Pulls the content up by 270 points, as the other wins lie further down the list.
  player().drag({320, 200}, {320, 470});
  player().see("Other Wins", 1s);
}

// A place's picture is the default one, given the player's picture, and its name is a label in the game's font.
TEST_F(RoundResult, GivesEachPlaceItsPictureAndNameAndHomeItsCorner) {
  finishRound();
  engine::Label& name = *labelIn(screen(), "Ravisha..");
  EXPECT_FALSE(dynamic_cast<ZelvoLabel*>(&name));
  EXPECT_STREQ(name.font().c_str(), ui::font::kMain);
  EXPECT_EQ(name.fontSize(), 21);
  EXPECT_EQ(name.color(), engine::color::kWhite);
  // A name in another script is drawn as the system's font would draw it.
  const engine::Label hindi("\u0906\u0936\u093e", ui::font::kMain, 21);
  // Rules out that both widths are 0, in which case the comparison after it would prove nothing.
  EXPECT_GT(hindi.width(), 0);
  EXPECT_FLOAT_EQ(hindi.width(), engine::Label("\u0906\u0936\u093e", engine::Label::kSystemFont, 21).width());
  // The name lies in its plate and the plate in the holder, whose first child is the portrait.
  const engine::Node& holder = *name.parent()->parent();
  const auto* portrait = dynamic_cast<const engine::Sprite*>(holder.children().front());
  ASSERT_TRUE(portrait);
  EXPECT_THAT(portrait->children(), IsEmpty());
  EXPECT_EQ(portrait->size(), engine::pictureSize("bettingPanel/defaultAvatar.png"));
  EXPECT_EQ(portrait->texture(), engine::Texture::load(ui::picture::kDefaultAvatar));

  const engine::MenuItem& home = *findNode<engine::MenuItem>(screen(), [](const engine::MenuItem& item) {
    return base::contains(item.normalFace()->describe().picture, "resultscreen_home_button");
  });
  // The button lies in a menu and not directly in the screen. Its position still equals the
  // screen's corner coordinates, so the menu has to stay at the origin.
  EXPECT_NE(home.parent(), &screen());
  EXPECT_EQ(home.anchor(), engine::anchor::kCentre);
  EXPECT_EQ(home.position(), engine::Vec2(home.width() / 2, screen().height() - home.height() / 2));
}

// The screen's numbers hold at the largest figures a round can show: nothing shrinks to fit or moves out of the way.
TEST_F(RoundResult, StandsEachFigureAtItsPlaceAndSize) {
  sitAtEndlessTable();
  // The largest figures make the widest texts. 9,999,999 is cut to "99.99 L", and since the same
  // text appears many times, the figures below are told apart by where they stand.
  const std::string figures =
      "<deductions name='Spent'>-9999999</deductions><winnings name='Won'>9999999</winnings>"
      "<moneywon name='Net'>-9999999</moneywon><num_won>9999999</num_won><current_money>99999</current_money>";
  pushWinner({{"timeout", "10000"}}, line(me(), "WWWWWWWWWWWW", 1, 1, figures) + line(kRavi, "Ravi", 2, 2, figures));
  EXPECT_EQ(findNode<engine::ColorLayer>(screen())->opacity(), 200);

  std::vector<engine::Rect> nets;
  std::vector<engine::Rect> arrows;
  for (const host::ShownNode& node : host::shownNodes()) {
    if (node.text == "99.99 L") nets.push_back(node.bounds);
    if (base::contains(node.picture, "decrease_amount")) arrows.push_back(node.bounds);
  }
  // The money panel's arrow first, then the places' from the left.
  std::ranges::sort(nets, {}, [](const engine::Rect& r) { return std::pair(std::round(r.bottom()), r.left()); });
  // Rounding gives arrows of one row the same key, so the left edge decides between them. The
  // minus sign puts the highest arrow first.
  std::ranges::sort(arrows, {}, [](const engine::Rect& r) { return std::pair(-std::round(r.bottom()), r.left()); });
  ASSERT_EQ(nets.size(), 8u);  // Three rows for each of two places, and two wins of number bets.
  ASSERT_EQ(arrows.size(), 3u);

  const float width = screen().width();
  // At a width of 640 a column is (640 - 20) / 5 = 124 wide. The first one holds the captions, so
  // the middle of place 1 is at 124 + 62 + 10 = 196 and that of place 2 at 320.
  const int column = static_cast<int>(width - 20) / 5;
  const auto placeX = [&](int rank) { return rank * column + column / 2 + 10; };
  // The panel takes 97.5% of the width and is centred, which leaves 8 points on each side at a
  // width of 640.
  const float panelLeft = width / 2 - 0.975f * width / 2;
  const float netRow = nets[2].centre().y;  // The two lowest rows are the wins, then the net.
  // The two nets are ordered by their left edges once more, in case rounding has put their bottoms
  // on different keys.
  const engine::Rect firstNet = nets[2].left() < nets[3].left() ? nets[2] : nets[3];
  const engine::Rect secondNet = nets[2].left() < nets[3].left() ? nets[3] : nets[2];
  const float arrowWidth = arrows[0].size.width;
  const engine::Rect money = player().see("99,999", 0s).bounds;
  const engine::Rect moneyPanel = boundsOf("placeholder_black");
  const engine::Rect name = player().see("WWWWWWW..", 0s).bounds;
  const engine::Rect plate = boundsOf("name_placeholder");
  // Two holders are empty, and the one wanted belongs to place 3, so it is recognised by its
  // centre. If none stands there, the rectangle stays empty and the size checks below fail.
  engine::Rect emptyHolder;
  for (const host::ShownNode& node : host::shownNodes()) {
    const engine::Vec2 third{static_cast<float>(placeX(3)), std::trunc(screen().height() * 0.825f)};
    if (base::contains(node.picture, "placeholder_inactive") && (node.bounds.centre() - third).length() < 1) {
      emptyHolder = node.bounds;
    }
  }
  const engine::Rect reload = boundsOf("bet_button.png");
  const engine::Rect reloadCaption = player().see("Reload Bets", 0s).bounds;
  const engine::Rect numberRow = boundsOf("newgameinfo_numberbets");

  // Expected text sizes come from fresh labels with the same text and font size. These are added
  // to the screen and stay there, but the bounds they are compared with were taken before. The two
  // arrows follow different rules: the first keeps its distance by its own width, the second by
  // the width of the figure.
  const struct {
    const char* what;
    float shown;
    float expected;
  } kPlaces[] = {
      {"net of the first place, x", firstNet.centre().x, panelLeft + placeX(1)},
      {"net of the second place, x", secondNet.centre().x, panelLeft + placeX(2)},
      {"net, height at size 35", firstNet.size.height, ui::addLabel(screen(), "99.99 L", {.size = 35}).height()},
      {"net, width at size 35", firstNet.size.width, ui::addLabel(screen(), "99.99 L", {.size = 35}).width()},
      {"first arrow, x", arrows[1].centre().x, panelLeft + placeX(1) - firstNet.size.width / 2 - 0.55f * arrowWidth},
      {"second arrow, x", arrows[2].centre().x, panelLeft + placeX(2) - 0.7f * firstNet.size.width},
      {"arrows, y", arrows[1].centre().y, netRow},
      {"money, x", money.centre().x, moneyPanel.centre().x},
      {"money, y", money.centre().y, moneyPanel.bottom() + 0.6f * money.size.height},
      {"money, height at size 30", money.size.height, ui::addLabel(screen(), "99,999", {.size = 30}).height()},
      {"money's arrow, x", arrows[0].centre().x, moneyPanel.left() + 0.65f * arrowWidth},
      {"money's arrow, y", arrows[0].centre().y, money.centre().y},
      {"name, height at size 21", name.size.height, ui::addLabel(screen(), "WWWWWWW..", {.size = 21}).height()},
      {"name, x", name.centre().x, plate.centre().x},
      {"empty holder, width", emptyHolder.size.width,
       engine::pictureSize("ingame_assests/VynLorba_profile_pic_placeholder_inactive.png").width},
      {"empty holder, height", emptyHolder.size.height,
       engine::pictureSize("ingame_assests/VynLorba_profile_pic_placeholder_inactive.png").height},
      {"win of number bets, height at size 28", nets[0].size.height,
       ui::addLabel(screen(), "99.99 L", {.size = 28}).height()},
      {"number bets' icon, y", numberRow.centre().y, nets[0].centre().y - 6.5f},
      {"Reload Bets, y", reloadCaption.centre().y, reload.centre().y - 5},
  };
  // The tolerance is wide enough for positions that were rounded to whole points.
  for (const auto& place : kPlaces) EXPECT_NEAR(place.shown, place.expected, 0.6) << place.what;
  // The figures lie over the rules between the columns.
  const engine::Node& totals = *findNode<engine::NinePatch>(
      screen(), [&](const engine::NinePatch& patch) { return std::abs(patch.width() - 0.975f * width) < 0.5f; });
  std::vector<std::string> kinds;
  for (const engine::Node* child : totals.children()) {
    const std::string kind(child->describe().kind);
    // Notes a kind only where it changes, so three rules followed by two labels count as "DrawNode
    // Label".
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
  }
  EXPECT_EQ(kinds.front(), "DrawNode");
  // With the first entry, this shows that the rules form one block at the bottom. A rule drawn
  // after a figure would appear as a second block.
  EXPECT_EQ(std::ranges::count(kinds, "DrawNode"), 1) << base::join(kinds, " ");
  // Reload Bets is in the menu made before the other buttons and the countdown, which lie over it.
  EXPECT_LT(drawnIndex("Reload Bets"), drawnIndex("resultscreen_home_button"));
  EXPECT_LT(drawnIndex("Reload Bets"), drawnIndex("Next Round Starting In "));
}

TEST_F(RoundResult, ShowsTheServersRowCaptionsAtTheirSize) {
  sitAtEndlessTable();
  const std::string figures =
      "<deductions name='Deductions'>5</deductions><winnings name='Winnings'>9</winnings><moneywon "
      "name='Net'>4</moneywon>";
  pushWinner({{"timeout", "10000"}}, line(me(), "Asha", 1, 1, figures));
  // Any text will do for the comparison, since a line's height follows from its font size.
  const float height = ui::addLabel(screen(), "A caption", {.size = 25}).height();
  // The push spells the captions with small letters, and the screen shows them in capitals.
  for (const char* caption : {"DEDUCTIONS", "WINNINGS", "NET"}) {
    EXPECT_NEAR(player().see(caption, 0s).bounds.size.height, height, 0.1) << caption;
  }
}

TEST_F(RoundResult, AToastComesInAtOnceOverTheFigures) {
  finishRound();
  AppShell::showNotificationwithMessage("Welcome Achievement Unlocked ! Claim it", 4, true);
  player().see("Welcome Achievement Unlocked", 0.4s);
  EXPECT_NEAR(boundsOf("9patch_notification").top(), engine::visibleSize().height, 0.5);
}

TEST_F(RoundResult, ReloadsOnceAndGivesWayToTheNextRound) {
  finishRound();
  player().tap("Reload Bets");
  // The second tap must neither send another reload nor log one.
  player().tap("Reload Bets");
  EXPECT_THAT(sent(kEndlessBet), ElementsAre("reload=reload"));
  EXPECT_EQ(timesLogged("Reload Bets selected from Satta Mode Result Layer"), 1);

  // The start of the next round is what removes the screen, without a tap by the player.
  tablePush("vyn:iq:startgame", "<boot>0</boot><pot_money>0</pot_money>");
  player().wait(3s);
  EXPECT_FALSE(scene().child<InfiniteResultLayer>());
  player().tap(picture("dice2_small"));
  // The board takes bets again, so the screen has left nothing behind that swallows touches.
  EXPECT_THAT(sent("vyn:iq:senddicebetupdate"), ElementsAre("bet=2"));
}

TEST_F(RoundResult, NeedsNoLinesAndTheBackKeyLeaves) {
  sitAtEndlessTable();
  pushWinner({{"timeout", "-1500"}}, "");
  EXPECT_TRUE(labelIn(screen(), "0 secs"));
  // Without a line there is no loss to show, so the one arrow at the money panel points up.
  EXPECT_EQ(countIn(screen(), "increase_amount"), 1);
  player().back();
  settle();
  EXPECT_EQ(sent(kLeave).size(), 1u);
  EXPECT_TRUE(isOn<MainMenuScene>());
  // Leaving from this screen has to end the board as well, since it stayed alive beneath the veil.
  EXPECT_FALSE(hasBoard());
}

}  // namespace
}  // namespace betting_test
