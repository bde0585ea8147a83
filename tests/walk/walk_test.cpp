#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/settings.h"
#include "screens/main_menu_scene.h"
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
  std::string name;
  std::function<void(Walk&)> reach;
  // What a Part puts there on purpose.
  std::vector<Allowance> allowed;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.name; }

class Walk : public betting_test::AtATable, public testing::WithParamInterface<std::tuple<Stop, engine::Size>> {
 public:
  using AtATable::joinTable;
  using AtATable::logInAsGuest;
  using AtATable::me;
  using AtATable::openTablePicker;
  using AtATable::player;
  using AtATable::sitAtClassicTable;
  using AtATable::tablePush;
  using AtATable::waitForLoginButtons;

  // Each ends on the main menu, with the tutorial pages seen.
  void guest() {
    logInAsGuest();
    skipTutorials();
  }
  void social() {
    logInSocially();
    skipTutorials();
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

  // The local player walks from 37 into the snake on 41.
  void snakeBite() {
    sitAtEndlessTable();
    tablePush("vyn:iq:dicerollupdate",
              betting_test::xml({{"current_player", me()},
                                 {"dice_roll", "4"},
                                 {"newposition", "41"},
                                 {"snakebite_detail", "<newposition>24</newposition><playersub>150</playersub>"}}));
    player().see("GAME OVER");
    player().wait(1s);
  }

  // Four lines, with names long enough to fill their places.
  void classicResult() {
    sitAtClassicTable(seatAt(kMira, 3, "Mira", 0) + seatAt(kDev, 4, "Dev", 0));
    std::string lines;
    for (int rank = 1; rank <= 4; ++rank) {
      lines += resultLine(rank, {{"moneywon", std::to_string(250000 / rank)}, {"betswon", "1"}, {"totalbets", "3"}});
    }
    tablePush("game:iq:broadcast:winner",
              betting_test::xml({{"winner", kRavi}, {"timeout", "15000"}, {"playersDetails", lines}}));
  }

  // Amounts in lakhs, in every column.
  void roundResult() {
    sitAtEndlessTable({}, seatAt(kMira, 3, "Mira", 40) + seatAt(kDev, 4, "Dev", 60));
    std::string lines;
    for (int rank = 1; rank <= 4; ++rank) {
      const std::string money = std::to_string(123456 * rank);
      lines += resultLine(rank,
                          {{"current_money", money},
                           {"chips_for_reload", "600"},
                           {"num_won", money},
                           {"ladder_won", "x"},
                           {"goti_won", "250"},
                           {"dice_won", "0"},
                           {"misc_won", "20"}},
                          "<deductions name='Spent'>-" + money + "</deductions><winnings name='Won'>" + money +
                              "</winnings><moneywon name='Net'>-" + money + "</moneywon>");
    }
    tablePush("game:iq:broadcast:winner", betting_test::xml({{"timeout", "15000"}, {"playersDetails", lines}}));
    player().wait(1s);
  }

 private:
  static void skipTutorials() {
    for (const char* key : {"CLASSIC TUTORIAL CONSUMED", "SATTA_MODE_TUTORIAL"}) engine::settings().setBool(key, true);
  }

  // The local player comes second.
  static std::string resultLine(int rank, const betting_test::Fields& figures, const std::string& more = {}) {
    const std::pair<std::string, const char*> players[] = {
        {kRavi, "Ravishankara"}, {me(), "Asha"}, {kMira, "Mira"}, {kDev, "Devendranath"}};
    const auto& [id, name] = players[rank - 1];
    betting_test::Fields fields = {
        {"id", id}, {"name", name}, {"color", std::to_string(rank)}, {"position", std::to_string(rank)}};
    fields.insert(fields.end(), figures.begin(), figures.end());
    return "<player>" + betting_test::xml(fields) + more + "</player>";
  }
};

enum class Buttons { kNone, kOne, kTwo };

// A dialog over the main menu.
void dialog(Walk& walk, POPUP_TYPE kind, Buttons buttons, const std::string& text) {
  walk.guest();
  AppShell& shell = *AppShell::getDelegate();
  switch (buttons) {
    case Buttons::kNone:
      shell.showMessageDialog(kind, text);
      break;
    case Buttons::kOne:
      shell.showMessageDialogSingleButton(kind, text, [](bool) {});
      break;
    case Buttons::kTwo:
      shell.showMessageDialogWithPositiveNegativeButtons(kind, text, [](bool) {});
      break;
  }
  walk.player().wait(1.5s);
}

// The pot's amount hangs under it, and in the player's own turn the whole board is the dice.
const std::vector<Allowance> kOnTheBoard = {{.picture = "ingame_lorba.png"}, {.picture = "Dice_Rolling"}};

const Stop kOtherStops[] = {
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
    {"MenuWithABadge",
     [](Walk& w) {
       w.guest();
       engine::settings().setInt("Unread Achievement Count", 3);
       engine::director().content<MainMenuScene>()->setAchievementNotification(true);
       w.player().wait(1s);
     }},
    {"ClassicPicker", [](Walk& w) { w.guest(), w.openTablePicker(GameMode::Classic); }},
    {"EndlessPicker",
     [](Walk& w) { w.guest(), w.openTablePicker(GameMode::Infinite); },
     // Each bet kind's name stands on a plate across the foot of its icon.
     {{.picture = "newgameinfo_"}}},
    {"WaitingRoom",
     [](Walk& w) { w.guest(), w.joinTable(GameMode::Classic); },
     // The clear margin of the searching bar's picture reaches over its caption.
     {{.picture = "findingfriends_searchbar"}}},
    {"Challenge", [](Walk& w) { w.social(), w.tapAndSettle(picture("challenge_button")); }},
    {"Leaderboard",
     [](Walk& w) { w.social(), w.tapAndSettle(picture("leaderboard_button")); },
     // The list runs on under the footer with the count of picks.
     {{.picture = "friendselected_placeholder"}}},
    {"FriendCode",
     [](Walk& w) {
       w.guest(), w.tapAndSettle(picture("invite_button"));
       w.tapAndSettle("HAVE FRIEND'S CODE");
     }},
    {"QuitQuestion", [](Walk& w) { w.guest(), w.player().back(), w.player().wait(1s); }},
    {"TutorialPage",
     [](Walk& w) {
       w.logInAsGuest();
       w.tapAndSettle("CLASSIC");
     }},
    {"SocialPicker", [](Walk& w) { w.social(), w.openTablePicker(GameMode::Classic); }},
    {"GuestLeaderboard", [](Walk& w) { w.guest(), w.tapAndSettle(picture("leaderboard_button")); }},
    {"GuestChallenge",
     [](Walk& w) {
       w.guest(), w.tapAndSettle(picture("invite_button"));
       w.tapAndSettle("CHALLENGE");
     }},
    {"Loading", [](Walk& w) { dialog(w, POPUP_LOADING, Buttons::kNone, ""); }},
    {"Information",
     [](Walk& w) {
       dialog(w, POPUP_INFO, Buttons::kNone,
              "Are you sure you want to create a new  private game with your friend and leave the current game ??");
     }},
    {"Error", [](Walk& w) { dialog(w, POPUP_ERROR, Buttons::kNone, "Oops! You don't have any friend to challenge."); }},
    {"Connecting", [](Walk& w) { dialog(w, POPUP_FETCHING, Buttons::kNone, "Retrieving Board. Please wait..."); }},
    {"Processing", [](Walk& w) { dialog(w, POPUP_PROCESSING, Buttons::kNone, "Processing Your Request"); }},
    {"About",
     [](Walk& w) { dialog(w, POPUP_ABOUT, Buttons::kNone, "Lorba, the dice board game of ladders, snakes and bets"); }},
    {"SocialLoginAsked",
     [](Walk& w) { dialog(w, POPUP_SOCIAL_LOGIN, Buttons::kOne, "Login via Facebook to access Leaderboard"); }},
    {"NoBoards",
     [](Walk& w) { dialog(w, POPUP_NO_BOARDS, Buttons::kOne, "We are Fetching Available Boards, Please Try again"); }},
    {"Reward", [](Walk& w) { dialog(w, POPUP_REWARD, Buttons::kOne, "Code accepted! You get 2,000 coins."); }},
    {"TableKilled", [](Walk& w) { dialog(w, POPUP_TABLE_KILLED, Buttons::kOne, "This board has been closed."); }},
    {"NotEnoughChips",
     [](Walk& w) { dialog(w, POPUP_NOT_ENOUGH_CHIPS, Buttons::kOne, "You Don't have enough chips."); }},
    {"Nagmani", [](Walk& w) { dialog(w, POPUP_NAGMANI, Buttons::kOne, "You found a Nagmani!"); }},
    {"NetworkRetry",
     [](Walk& w) {
       dialog(w, POPUP_NETWORK_RETRY, Buttons::kTwo,
              "There is a problem with your internet connection. Do you want to Retry ?");
     }},
    {"RateUs",
     [](Walk& w) { dialog(w, POPUP_RATE_US, Buttons::kTwo, "Enjoying Lorba? Rate us and tell your friends!"); }},
    {"AdminMessage",
     [](Walk& w) { dialog(w, POPUP_ADMIN_MESSAGE, Buttons::kTwo, "A new board opens tonight: come and play!"); }},
    {"ClassicBetting", [](Walk& w) { w.board(GameMode::Classic); }, kOnTheBoard},
    {"ClassicTurn",
     [](Walk& w) {
       w.sitAtClassicTable();
       w.tablePush("vyn:iq:broadcast:turn", "<player>" + w.me() + "</player><timeout>15000</timeout>");
       w.player().wait(1.5s);
     },
     kOnTheBoard},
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
       w.classicResult();
       w.player().wait(7s);
     },
     // The shine turns over the winner's card.
     {{.picture = "win_winshine"}}},
    {"ClassicResult",
     [](Walk& w) {
       w.classicResult();
       w.player().wait(11s);
     }},
    {"SnakeBite", [](Walk& w) { w.snakeBite(); }},
    {"RoundResult", [](Walk& w) { w.roundResult(); }},
    {"RoundResultWithAToast",
     [](Walk& w) {
       w.roundResult();
       AppShell::showNotificationwithMessage("Welcome Achievement Unlocked ! Claim it", 4, true);
       w.player().wait(1s);
     }},
};

// The screens that a button of the main menu opens in the same way for a guest and for a player logged in socially;
// each is a stop for both.
struct MenuScreen {
  const char* name;
  const char* button;
  std::vector<Allowance> allowed;
};

const MenuScreen kMenuScreens[] = {
    {"Invite", "invite_button"},
    // The count stands under its bar, and CLAIM reaches over the row's right edge.
    {"Achievements",
     "achievement_button",
     {{.picture = "progressbar_glass"}, {.picture = "store_content_placeholder"}}},
    {"Store", "store_button"},
    {"Settings", "settings_button"},
    {"ProfileCard", "profile_placeholder_bg"},
};

// Where a screen's own sizes and places put a text beyond its panel, or over a neighbour, at the game's values: the
// walk expects it there. A stop of the menu's screens is named without "Social", and stands for both.
struct Expected {
  const char* stop;
  Allowance allowance;
  const char* reason;
};

const Expected kPlacedBeyond[] = {
    // The dialogs and the lobby.
    {"About", {.text = "by"}, "the logo hangs down from the box's top edge, its clear foot over \"by\""},
    {"RateUs",
     {.text = "Enjoying Lorba? Rate us and tell your friends!"},
     "a large panel keeps its picture's size and wraps only at the text's own line breaks"},
    {"AdminMessage",
     {.text = "A new board opens tonight: come and play!"},
     "a large panel keeps its picture's size and wraps only at the text's own line breaks"},
    // The board.
    {"EndlessBoard",
     {.picture = "newbettingboard_numberbets"},
     "the bet tabs stand at the screen's edge, over the board"},
    {"EndlessBoard",
     {.picture = "newbettingboard_ladderbets"},
     "the bet tabs stand at the screen's edge, over the board"},
    {"EndlessBoard",
     {.picture = "newbettingboard_gotipitnabets"},
     "the bet tabs stand at the screen's edge, over the board"},
    {"SnakeBite", {.picture = "newbettingboard_numberbets"}, "the bet tabs stand at the screen's edge, over the board"},
    {"SnakeBite", {.picture = "newbettingboard_ladderbets"}, "the bet tabs stand at the screen's edge, over the board"},
    {"SnakeBite",
     {.picture = "newbettingboard_gotipitnabets"},
     "the bet tabs stand at the screen's edge, over the board"},
    // The bet tabs' stakes.
    {"SnakeBite",
     {.text = "0"},
     "a closed bet tab keeps its stake under its own picture, and the round's last pictures lie over the tabs"},
    {"ClassicBetting", {.picture = "ingame_grid"}, "a betting window slides the board down over the profiles' tops"},
    {"ClassicBetting", {.picture = "ingame_ladder_"}, "a betting window slides the board down over the profiles' tops"},
    {"ClassicBetting",
     {.picture = "ingame_profile_"},
     "a betting window slides the board down over the profiles' tops"},
    // The results.
    {"Celebration",
     {.picture = "VynLorba_ingame_profile_"},
     "each seat's money hangs from its card's lower-left corner, a little below the card"},
};

std::vector<Allowance> expectedAt(const std::string& stop) {
  std::vector<Allowance> allowed;
  for (const Expected& expected : kPlacedBeyond) {
    if (stop == expected.stop || stop == "Social" + std::string(expected.stop)) allowed.push_back(expected.allowance);
  }
  return allowed;
}

std::vector<Stop> allStops() {
  std::vector<Stop> stops(std::begin(kOtherStops), std::end(kOtherStops));
  for (const MenuScreen& screen : kMenuScreens) {
    for (const auto& [prefix, logIn] : {std::pair{"", &Walk::guest}, std::pair{"Social", &Walk::social}}) {
      stops.push_back(
          {.name = prefix + std::string(screen.name),
           .reach = [logIn, button = screen.button](Walk& w) { (w.*logIn)(), w.tapAndSettle(picture(button)); },
           .allowed = screen.allowed});
    }
  }
  for (Stop& stop : stops) std::ranges::copy(expectedAt(stop.name), std::back_inserter(stop.allowed));
  return stops;
}

std::string nameOf(const testing::TestParamInfo<Walk::ParamType>& info) {
  const auto& [stop, size] = info.param;
  return base::format("%s_%.0fx%.0f", stop.name.c_str(), size.width, size.height);
}

TEST_P(Walk, ShowsEverythingWholeAndUncovered) {
  const auto& [stop, size] = GetParam();
  options.frameSize = size;
  stop.reach(*this);
  // A folder to keep a picture of every stop in, to look at.
  if (const char* folder = std::getenv("LORBA_WALK_SHOTS")) {
    player().shot(base::format("%s/%s-%.0fx%.0f.png", folder, stop.name.c_str(), size.width, size.height));
  }
  const std::vector<std::string> faults = layoutFaults(stop.allowed);
  EXPECT_THAT(faults, testing::IsEmpty()) << host::dumpTree();
}

INSTANTIATE_TEST_SUITE_P(Screens, Walk,
                         testing::Combine(testing::ValuesIn(allStops()),
                                          testing::Values(engine::Size{640, 960}, engine::Size{720, 1560})),
                         nameOf);

}  // namespace
}  // namespace walk
