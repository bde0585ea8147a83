#include <cstdlib>

#include "app/layer_names.h"
#include "base/text.h"
#include "engine/settings.h"
#include "tests/betting/table_fixture.h"
#include "tests/walk/layout_check.h"

// Opens every screen and dialog at both frame sizes and looks at what the player sees. Lobby screens and boards come
// from the practice server; the ends of games from a scripted one, whose pushes say exactly what is on them.
namespace walk {
namespace {

using namespace std::chrono_literals;
using host::picture;
using SnakeLadder::GameMode;

class Walk;

struct Stop {
  const char* name;
  void (*reach)(Walk&);
  // What a Part puts there on purpose.
  std::vector<Allowance> allowed;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

class Walk : public betting_test::AtATable, public testing::WithParamInterface<std::tuple<Stop, engine::Size>> {
 public:
  using AtATable::joinTable;
  using AtATable::openTablePicker;
  using AtATable::player;
  using AtATable::waitForLoginButtons;

  void guest() {
    logInAsGuest();
    for (const char* key : {"CLASSIC TUTORIAL CONSUMED", "SATTA_MODE_TUTORIAL"}) engine::settings().setBool(key, true);
  }
  void social() {
    logInSocially();
    for (const char* key : {"CLASSIC TUTORIAL CONSUMED", "SATTA_MODE_TUTORIAL"}) engine::settings().setBool(key, true);
  }
  void tapAndSettle(const host::Target& target) {
    player().tap(target);
    player().wait(2s);
  }
  void board(GameMode mode) {
    guest();
    joinTable(mode);
    player().see(picture("ingame_grid_placeholder"));
    player().wait(2s);
  }

  // Once the local player has rolled, the bet buttons come in.
  void endlessBets() {
    board(GameMode::Infinite);
    player().wait(7s);
    player().tap(picture("tap_text"));
    player().see(picture("newbettingboard_ladderbets"));
    player().wait(2s);
  }

  void classicResult(int players) {
    sitAtClassicTable(seatAt(kMira, 3, "Mira", 0) + seatAt(kDev, 4, "Dev", 0));
    std::string lines;
    const char* names[] = {"Ravishankara", "Asha", "Mira", "Devendranath"};
    const char* ids[] = {kRavi, "me", kMira, kDev};
    for (int rank = 1; rank <= players; ++rank) {
      lines += "<player>" +
               betting_test::xml({{"id", rank == 2 ? me() : ids[rank - 1]},
                                  {"name", names[rank - 1]},
                                  {"color", std::to_string(rank)},
                                  {"position", std::to_string(rank)},
                                  {"moneywon", std::to_string(250000 / rank)},
                                  {"betswon", "1"},
                                  {"totalbets", "3"}}) +
               "</player>";
    }
    tablePush("game:iq:broadcast:winner",
              betting_test::xml({{"winner", kRavi}, {"timeout", "15000"}, {"playersDetails", lines}}));
  }

  void roundResult() {
    sitAtEndlessTable({}, seatAt(kMira, 3, "Mira", 40) + seatAt(kDev, 4, "Dev", 60));
    std::string lines;
    const char* names[] = {"Ravishankara", "Asha", "Mira", "Devendranath"};
    const char* ids[] = {kRavi, "me", kMira, kDev};
    for (int rank = 1; rank <= 4; ++rank) {
      const std::string money = std::to_string(123456 * rank);
      lines += "<player>" +
               betting_test::xml({{"id", rank == 2 ? me() : ids[rank - 1]},
                                  {"name", names[rank - 1]},
                                  {"color", std::to_string(rank)},
                                  {"position", std::to_string(rank)},
                                  {"current_money", money},
                                  {"chips_for_reload", "600"},
                                  {"num_won", money},
                                  {"ladder_won", "x"},
                                  {"goti_won", "250"},
                                  {"dice_won", "0"},
                                  {"misc_won", "20"}}) +
               "<deductions name='Spent'>-" + money + "</deductions><winnings name='Won'>" + money +
               "</winnings><moneywon name='Net'>-" + money + "</moneywon></player>";
    }
    tablePush("game:iq:broadcast:winner", betting_test::xml({{"timeout", "15000"}, {"playersDetails", lines}}));
    player().wait(1s);
  }
};

// The pot's amount hangs under it, and in the player's own turn the whole board is the dice.
const std::vector<Allowance> kOnTheBoard = {{.picture = "ingame_lorba.png"}, {.picture = "Dice_Rolling"}};

const Stop kStops[] = {
    {"Login", [](Walk& w) { w.waitForLoginButtons(); }},
    {"Avatars",
     [](Walk& w) {
       w.waitForLoginButtons();
       w.tapAndSettle("LOGIN AS GUEST");
     }},
    {"DailyBonus",
     [](Walk& w) {
       w.waitForLoginButtons();
       w.player().tap("LOGIN AS GUEST");
       w.player().wait(1.5s);
       w.player().tap(picture("avatar_3.png"));
       w.player().wait(1.5s);
       w.player().tap("ENTER NAME");
       w.player().type("Asha");
       w.player().tap(picture("avatar_continue_button"));
       w.player().see(picture("dailybonus_title"));
       w.player().wait(2s);
     },
     // A day's caption is padded with blanks, which reach past its box and under the TOMORROW tag.
     {{.picture = "dailybonus_day_placeholder"}, {.picture = "tomorrow_label"}}},
    {"GuestMenu", [](Walk& w) { w.guest(); }},
    {"SocialMenu", [](Walk& w) { w.social(); }},
    {"ClassicPicker", [](Walk& w) { w.guest(), w.openTablePicker(GameMode::Classic); }},
    {"EndlessPicker", [](Walk& w) { w.guest(), w.openTablePicker(GameMode::Infinite); }},
    {"WaitingRoom",
     [](Walk& w) { w.guest(), w.joinTable(GameMode::Classic); },
     // The clear margin of the searching bar's picture reaches over its caption.
     {{.picture = "findingfriends_searchbar"}}},
    {"Invite", [](Walk& w) { w.guest(), w.tapAndSettle(picture("invite_button")); }},
    {"Challenge", [](Walk& w) { w.social(), w.tapAndSettle(picture("challenge_button")); }},
    {"Leaderboard",
     [](Walk& w) { w.social(), w.tapAndSettle(picture("leaderboard_button")); },
     // The list runs on under the footer with the count of picks.
     {{.picture = "friendselected_placeholder"}}},
    {"Achievements",
     [](Walk& w) { w.guest(), w.tapAndSettle(picture("achievement_button")); },
     // The count stands under its bar, and CLAIM reaches over the row's right edge.
     {{.picture = "progressbar_glass"}, {.picture = "store_content_placeholder"}}},
    {"Store", [](Walk& w) { w.guest(), w.tapAndSettle(picture("store_button")); }},
    {"Settings", [](Walk& w) { w.guest(), w.tapAndSettle(picture("settings_button")); }},
    {"ProfileCard", [](Walk& w) { w.guest(), w.tapAndSettle(picture("profile_placeholder_bg")); }},
    {"FriendCode",
     [](Walk& w) {
       w.guest(), w.tapAndSettle(picture("invite_button"));
       w.tapAndSettle("HAVE FRIEND'S CODE");
     }},
    {"QuitQuestion", [](Walk& w) { w.guest(), w.player().back(), w.player().wait(1s); }},
    {"ClassicBoard", [](Walk& w) { w.board(GameMode::Classic); }, kOnTheBoard},
    {"EndlessWelcome", [](Walk& w) { w.board(GameMode::Infinite); }, kOnTheBoard},
    {"EndlessBoard", [](Walk& w) { w.endlessBets(); }, kOnTheBoard},
    {"NumberBets",
     [](Walk& w) {
       w.endlessBets();
       w.tapAndSettle(picture("newbettingboard_numberbets"));
     },
     // Its close button and the glow behind it stand across the corner of the board, over square 91.
     {{.picture = "profile_close_button"}, {.picture = "goti_glow"}}},
    {"Celebration",
     [](Walk& w) {
       w.classicResult(4);
       w.player().wait(7s);
     },
     // The shine turns over the winner's card.
     {{.picture = "win_winshine"}}},
    {"ClassicResult",
     [](Walk& w) {
       w.classicResult(4);
       w.player().wait(11s);
     }},
    {"RoundResult", [](Walk& w) { w.roundResult(); }},
};

std::string nameOf(const testing::TestParamInfo<Walk::ParamType>& info) {
  const auto& [stop, size] = info.param;
  return base::format("%s_%.0fx%.0f", stop.name, size.width, size.height);
}

TEST_P(Walk, ShowsEverythingWholeAndUncovered) {
  const auto& [stop, size] = GetParam();
  options.frameSize = size;
  stop.reach(*this);
  if (const char* folder = std::getenv("LORBA_WALK_SHOTS")) {
    player().shot(base::format("%s/%s-%.0fx%.0f.png", folder, stop.name, size.width, size.height));
  }
  const std::vector<std::string> faults = layoutFaults(stop.allowed);
  EXPECT_THAT(faults, testing::IsEmpty()) << host::dumpTree();
}

INSTANTIATE_TEST_SUITE_P(Screens, Walk,
                         testing::Combine(testing::ValuesIn(kStops),
                                          testing::Values(engine::Size{640, 960}, engine::Size{720, 1560})),
                         nameOf);

}  // namespace
}  // namespace walk
