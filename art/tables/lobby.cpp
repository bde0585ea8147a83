#include <algorithm>
#include <cmath>

#include "art/catalogue.h"
#include "art/recipes.h"

// The way to a table: splash, login, avatar chooser, main menu, table picker and waiting room.
namespace art {
namespace {

constexpr int kLogoFrames = 70;

// From 0 to 1 while `time` goes from `start` to `end`, slowing down on the way.
double arrival(double time, double start, double end) {
  return 1 - std::pow(1 - std::clamp((time - start) / (end - start), 0.0, 1.0), 3);
}

// The maker's logo at `time` from 0 to 1: a die rolls in, and the name appears letter by letter. It keeps to the upper
// half of the frame, because the word "PRESENTS" is set across the lower.
Painter makersLogo(double time) {
  const double rolled = arrival(time, 0, 0.5);
  Painter logo = at(0.2 * (1 - rolled) + 0.02, 0.08, 0.2, 0.5,
                    faded(arrival(time, -0.05, 0.2), die(rolled < 1 ? 1 + static_cast<int>(rolled * 11) % 6 : 5)),
                    350 * (1 - rolled) - 10);
  double place = 0;
  for (const char* letter : {"Z", "E", "L", "V", "O"}) {
    const double shown = arrival(time, 0.3 + 0.09 * place, 0.6 + 0.09 * place);
    logo = logo + at(0.235 + 0.145 * place++, 0.08 - 0.08 * (1 - shown), 0.17, 0.5, faded(shown, title(letter, 62)));
  }
  return logo;
}

// A wide button with an icon at its left end.
Painter iconButton(Colour colour, const char* iconName, Painter rest = nothing()) {
  return button(colour, 26) +
         at(0.05, 0.13, 0.26, 0.74, roundButton(colour.darker(0.45)) + icon(iconName, kCream, 0.55)) + rest;
}

// One of the buttons along the foot of the main menu.
// The caption stands above the icon, so that a badge on the icon's lower right corner leaves it readable.
Painter menuButton(Colour colour, const char* iconName, const char* name) {
  return at(0, 0, 1, 0.2, caption(name, 15)) +
         at(0.1, 0.2, 0.8, 0.8, roundButton(colour) + icon(iconName, kCream, 0.48));
}

Painter playEmblem() {
  return glow(kGold.alpha(0.35)) + at(0.1, 0.36, 0.13, 0.5, token(kBlue), -10) +
         at(0.23, 0.26, 0.14, 0.56, token(kGreen), -4) + at(0.61, 0.26, 0.14, 0.56, token(kRed), 4) +
         at(0.75, 0.36, 0.13, 0.5, token(kYellow), 10) + at(0.35, 0.16, 0.28, 0.74, die(6), 12);
}

// A table card, with a sunken field behind each group of values. Heights are fractions of the card's.
Painter card(std::vector<std::pair<double, double>> fields) {
  Painter painter = panel(kIndigo, 30);
  for (const auto& [top, height] : fields)
    painter = painter + at(0.065, top, 0.87, height, flat(kNight.alpha(0.55), 14));
  return painter;
}

}  // namespace

void addLobby(Catalogue& catalogue) {
  std::vector<Frame> logo;
  // Each picture lasts two frames, which halves what has to be loaded before the game can show anything.
  for (int frame = 1; frame <= kLogoFrames; ++frame) {
    logo.push_back({"zelvo_logo_" + std::to_string(frame) + ".png",
                    frame % 2 ? makersLogo((frame + 1.0) / kLogoFrames) : nullptr});
  }
  catalogue.addSheet("spritesheets/Wombel_Splash_Animation.plist", 320, 130, std::move(logo));

  catalogue.add({
      // No wider than the title, so that its turning redraws less than the screen.
      {"main_menu/VynLorba_login_title_shine.png", 440, 440,
       rays(kGold.alpha(0.4)) + scaled(0.7, glow(kAmber.alpha(0.4)))},
      {"Login_Scene/VynLorba_login_facebook_button.png", 420, 88,
       button(kBlue.darker(0.15), 26) + at(0.04, 0, 0.2, 1, icon("account-multiple", kCream, 0.6)) +
           at(0.24, 0.2, 0.7, 0.6, caption("LOGIN WITH FACEBOOK", 25)),
       kWithPressed},

      {"avatar_screen/VynLorba_avatar_title.png", 420, 80, screenTitle("YOUR PROFILE")},
      {"avatar_screen/VynLorba_avatar_selectyouravatar.png", 200, 200,
       flat(kIndigo) + glow(kViolet) + at(0.25, 0.1, 0.5, 0.42, icon("account", kCream, 0.8)) +
           at(0.15, 0.53, 0.7, 0.28, caption("SELECT YOUR\nAVATAR", 20))},
      {"avatar_screen/VynLorba_avatar_selectyouravatar_name_placeholder_new.png", 420, 110,
       panel(kIndigo) + at(0.02, 0, 0.18, 1, icon("pencil", kGold, 0.62)) +
           at(0.2, 0.1, 0.71, 0.3, caption("YOUR NAME", 20, kGold))},
      {"avatar_screen/VynLorba_avatar_selectyouravatar_name_placeholder.png", 320, 60, well()},
      {"avatar_screen/VynLorba_avatar_selectyouravatar_name_placeholder_typebox.png", 300, 50, well(kCream, 12)},
      {"avatar_screen/VynLorba_avatar_continue_button.png", 200, 90,
       at(0.12, 0, 0.88, 1, button(kGreen.darker(0.1)) + scaled(0.8, caption("CONTINUE", 26))),
       kWithPressed | kWithDisabled},
      {"avatar_screen/Vyn_avatar_overlay.png", 100, 100, flat(kNight.alpha(0.6))},
      {"avatar_screen/VynLorba_avatarscreen_glow.png", 200, 200, glow(kYellow) + glow(kYellow)},
      {"avatar_screen/switchServer.png", 60, 60, roundButton(kBlue) + icon("server-network")},
      // The challenge grid draws it 2.5 times and the avatar chooser 0.8 times as large on the same avatars: the mark
      // takes the middle half, so that it fills neither circle and shows in both.
      {"invite_screen/VynLorba_invitechallenge_tick.png", 96, 96,
       at(0.25, 0.25, 0.5, 0.5, roundButton(kGreen) + icon("check", kCream, 0.55))},

      {"main_menu/VynLorba_mainmenu_play_button.png", 440, 170, at(0, 0.1, 1, 0.9, playEmblem())},
      {"main_menu/VynLorba_mainmenu_playicon_button.png", 320, 80, iconButton(kMaroon.lighter(0.05), "play"),
       kWithPressed},
      {"main_menu/VynLorba_newmainmenu_challenge_button.png", 320, 80,
       iconButton(kGreen.darker(0.3), "sword", at(0.36, 0.2, 0.57, 0.6, caption("CHALLENGE", 29, kYellow))),
       kWithPressed},
      {"main_menu/VynLorba_newmainmenu_store_button.png", 210, 56,
       at(0.04, 0.24, 0.92, 0.72, well(kNight, 20)) + at(0, 0.16, 0.23, 0.84, coin()) +
           at(0.78, 0.16, 0.22, 0.84, roundButton(kGreen) + icon("plus")),
       kWithPressed},
      {"main_menu/VynLorba_mainmenu_settings_button.png", 100, 100, menuButton(kViolet, "settings", "SETTINGS"),
       kWithPressed},
      {"main_menu/VynLorba_mainmenu_invite_button.png", 100, 100, menuButton(kViolet, "account-plus", "INVITE"),
       kWithPressed},
      {"main_menu/VynLorba_mainmenu_leaderboard_button.png", 100, 100, menuButton(kViolet, "poll", "LEADERS"),
       kWithPressed},
      {"main_menu/VynLorba_mainmenu_achievement_button.png", 100, 100, menuButton(kViolet, "trophy", "AWARDS"),
       kWithPressed},
      {"main_menu/VynLorba_mainmenu_alert_badge.png", 36, 36, roundButton(kRed)},
      {"main_menu/VynLorba_mainmenu_promotional_button.png", 120, 120, roundButton(kAmber), kWithPressed},
      {"main_menu/VynLorba_mainmenu_promotional_text.png", 90, 60, caption("SPECIAL\nOFFER", 20)},
      {"loadingicon.png", 40, 40, icon("autorenew", kGold, 0.85)},

      {"Table_Selection_Screen/VynLorba_boardselection_title.png", 420, 80, screenTitle("SELECT BOARD")},
      {"Table_Selection_Screen/VynLorba_tableselection_content_placeholder.png", 480, 660, card({{0.335, 0.42}})},
      {"Table_Selection_Screen/VynLorba_tableselection_placeholder1.png", 200, 280, panel(kIndigo)},
      {"Table_Selection_Screen/VynLorba_newgameinfo_placeholder.png", 540, 740, card({{0.435, 0.19}, {0.825, 0.125}})},
      {"Table_Selection_Screen/VynLorba_tableselection_entryfee_box.png", 280, 66, well(kMaroon.darker(0.3), 30)},
      {"Table_Selection_Screen/VynLorba_tableselection_coin3.png", 64, 50, coins(3)},
      {"Table_Selection_Screen/VynLorba_tableselection_next_button.png", 72, 72,
       roundButton(kMaroon) + icon("chevron-right", kCream, 0.42), kWithPressed},

      {"Session_Screen/VynLorba_sessionsscreen_username_placeholder.png", 360, 104,
       at(0, 0.12, 1, 0.88, panel(kMaroon))},
      {"Session_Screen/VynLorba_sessionsscreen_findingfriends_placeholder.png", 400, 110, panel(kIndigo)},
      {"Session_Screen/VynLorba_sessionsscreen_findingfriends_searchbar.png", 370, 70,
       at(0, 0.62, 1, 0.24, well(kNight, 8))},
      {"Session_Screen/VynLorba_sessionsscreen_findingfriends_searchbar_glow.png", 70, 70,
       at(0, 0.5, 1, 0.48, glow(kYellow)) + at(0.1, 0.68, 0.8, 0.12, flat(kCream, 4))},
  });
}

}  // namespace art
