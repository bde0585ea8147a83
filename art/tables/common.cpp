#include "art/catalogue.h"
#include "art/recipes.h"

// What the dialogs, the lobby and the table have in common, and what the practice server hands out.
namespace art {
namespace {

// The game's sign. Its two versions light alternate bulbs.
Painter sign(int phase) {
  const Painter bulbs = [phase](Pen& pen) {
    constexpr int kInARow = 12;
    constexpr double kSize = 26;
    for (int i = 0; i < 2 * kInARow; ++i) {
      const int row = i / kInARow;
      const double x = pen.w * (0.075 + 0.85 * (i % kInARow) / (kInARow - 1));
      pen.in(x - kSize / 2, (row ? pen.h - 15 : 15) - kSize / 2, kSize, kSize, bulb((i + row + phase) % 2));
    }
  };
  const Painter whole =
      at(0.2, 0.1, 0.1, 0.52, ladder(), -24) + at(0.62, 0.08, 0.26, 0.46, emoji("🐍", 1)) +
      at(0.35, 0.01, 0.3, 0.5, pot()) +
      at(0.04, 0.45, 0.92, 0.53, panel(kMaroon, 34) + bulbs + at(0.07, 0.17, 0.86, 0.66, title("LORBA"))) +
      at(0.015, 0.3, 0.15, 0.26, die(5), -18) + at(0.85, 0.32, 0.135, 0.24, die(3), 16);
  // The margin keeps it clear of the maker's logo above and of the login buttons below.
  return at(0.09, 0.06, 0.82, 0.81, whole);
}

// Avatars are shown a third larger than their mask, so the face keeps clear of the edge.
Painter portrait(Colour colour, Painter face) {
  return Painter([colour](Pen& pen) {
           pen.box(0, 0).fillRound({pen.w / 2, pen.h * 0.4}, pen.w * 0.7,
                                   {colour.lighter(0.45), colour, colour.darker(0.4)});
         }) +
         face;
}

// A round bet icon whose figure stands in its upper part, over a dark band across its lower rim.
Painter betIcon(Colour colour, Painter figure) {
  return roundButton(colour) + at(0.04, 0.7, 0.92, 0.27, flat(kNight.alpha(0.7), 12)) + figure;
}

Painter toggle(bool on) {
  const double knob = on ? 0.53 : 0.02;
  return well(on ? kGreen.darker(0.2) : kNight, 100) +
         at(on ? 0.08 : 0.47, 0, 0.45, 1, caption(on ? "ON" : "OFF", 20)) +
         at(knob, 0, 0.45, 1, roundButton(on ? kGold : kSlate));
}

Painter cornerPlate() {
  return [](Pen& pen) {
    pen.roundRect(-40, -40, pen.w + 36, pen.h + 36, 34).shadow(4).fillDown({kIndigo, kNight}).strokeGold(3);
  };
}

}  // namespace

void addCommon(Catalogue& catalogue) {
  catalogue.add({
      {"main_menu/VynLorba_mainmenu_bg.png", 640, 960, backdrop(kIndigo, kMaroon.darker(0.25))},
      {"settings_screen/VynLorba_settings_bg.png", 640, 960, backdrop(kIndigo.darker(0.15), kMaroon.darker(0.5))},
      {"main_menu/VynLorba_login_title_1.png", 450, 260, sign(0)},
      {"main_menu/VynLorba_login_title_2.png", 450, 260, sign(1)},
      {"default_image.png", 200, 200, portrait(kViolet, icon("account", kCream, 0.52))},

      // A narrow rim, so that a caption as wide as VIEW MORE at 23 keeps inside a button 150 wide.
      {"VynLorba_9patch_button.png", 110, 100, button(kViolet.darker(0.2), 24, 0.6)},
      {"board_9patch.png", 60, 60, panel(kIndigo, 10)},
      {"PopUps/VynLorba_rateus_ratenow_button.png", 250, 80, button(kGreen.darker(0.1), 20), kWithPressed},
      // Low enough for a toast's INVITE button, which keeps the picture's height; its corners make up the caps. The
      // inner line that a larger panel gets is drawn here too, so that the dialogs stretched from it keep it.
      {"PopUps/VynLorba_popup_9patch_placeholder.png", 150, 78,
       panel(kIndigo, 26) + [](Pen& pen) { pen.box(11.5, 18).stroke(kGold.alpha(0.3), 1.2); }},
      {"PopUps/VynLorba_popup_alert_icon.png", 100, 100, roundButton(kMaroon) + scaled(0.62, title("!"))},
      {"PopUps/VynLorba_profile_redglow.png", 640, 640, glow(kRed.darker(0.2).alpha(0.45))},
      {"PopUps/VynLorba_profile_displaypic_bg.png", 220, 220, avatarFrame(100)},
      {"PopUps/VynLorba_profile_close_button.png", 70, 70, roundButton(kRed) + icon("close", kCream, 0.4),
       kWithPressed},
      // Small enough to turn inside a seat's round picture frame at its own size.
      {"PopUps/VynLorba_loading_ring.png", 150, 150,
       [](Pen& pen) {
         for (int i = 0; i < 12; ++i)
           pen.in(0, 0, pen.w, pen.h, at(0.42, 0.01, 0.16, 0.16, faded(0.2 + i / 13.0, coin())), 30 * i);
       }},
      {"DailyBonus/VynLorba_dailybonus_close_button.png", 70, 70, roundButton(kRed) + icon("close", kCream, 0.4),
       kWithPressed},
      {"invite_screen/VynLorba_virality_congrats_code_textbox.png", 420, 64, well(kCream)},
      // No clear margin above the coin, which would crowd the title over it in a dialog.
      {"main_menu/VynLorba_mainmenu_coin_placeholder.png", 200, 50,
       at(0.05, 0.12, 0.92, 0.84, well(kNight, 26)) + at(0, 0, 0.25, 1, coin())},
      {"main_menu/VynLorba_mainmenu_facebook_button.png", 280, 70,
       button(kBlue.darker(0.15)) + at(0.06, 0, 0.22, 1, icon("account-multiple", kCream, 0.65)) +
           at(0.28, 0.16, 0.64, 0.68, caption("LOGIN WITH\nFACEBOOK", 21)),
       kWithPressed},

      {"settings_screen/VynLorba_settings_back_placeholder.png", 100, 100, cornerPlate()},
      {"settings_screen/VynLorba_settings_back_button.png", 72, 72,
       roundButton(kMaroon) + icon("arrow-left", kCream, 0.46), kWithPressed},
      {"settings_screen/VynLorba_settings_toggle_on.png", 110, 50, toggle(true)},
      {"settings_screen/VynLorba_settings_toggle_off.png", 110, 50, toggle(false)},
      {"Leaderboard_screen/VynLorba_profile_placeholder_bg.png", 120, 120, avatarFrame(51)},
      {"Leaderboard_screen/VynLorba_leaderboard_coin.png", 40, 52, at(0.08, 0, 0.84, 0.72, coin())},
      {"Leaderboard_screen/VynLorba_leaderboard_friendselected_placeholder.png", 330, 80, panel(kNight, 18)},
      {"Win_Screen/VynLorba_win_profilepic_mainplaceholder.png", 178, 178, roundButton(kMaroon)},
      {"Win_Screen/VynLorba_win_profilepic_picplaceholder.png", 170, 170, avatarFrame(77)},

      {"Table_Selection_Screen/lock.png", 60, 60, roundButton(kNight) + icon("lock", kGold)},
      {"Table_Selection_Screen/VynLorba_newgameinfo_dice_icon.png", 110, 110,
       roundButton(kViolet) + at(0.2, 0.2, 0.6, 0.6, die(5), -12)},
      // The bet icons keep their lower rim clear, where the table picker writes each one's name.
      {"Table_Selection_Screen/VynLorba_newgameinfo_ladder_icon.png", 110, 110,
       betIcon(kGreen.darker(0.3), at(0.37, 0.07, 0.26, 0.6, ladder(), 22))},
      {"Table_Selection_Screen/VynLorba_newgameinfo_numberbets_icon.png", 110, 110,
       betIcon(kBlue.darker(0.3), at(0.2, 0.08, 0.6, 0.58, title("37")))},
      {"Table_Selection_Screen/VynLorba_newgameinfo_gotipitna_icon.png", 110, 110,
       betIcon(kMaroon, at(0.48, 0.14, 0.28, 0.42, token(kYellow), 32) + at(0.22, 0.1, 0.34, 0.5, token(kBlue), -6))},
      {"ingame_assests/VynLorba_ingame_lights_on.png", 30, 30, bulb(true)},
      {"ingame_assests/VynLorba_ingame_lights_off.png", 30, 30, bulb(false)},
  });

  const std::pair<const char*, Colour> kFaces[] = {
      {"👩🏽", kAmber},         {"👨🏽", kBlue}, {"👧🏽", kGreen},        {"👳🏽‍♂️", kRed},
      {"👩🏻‍🦱", kViolet}, {"🧔🏾", kGold}, {"👵🏽", rgb(0x1FA5A5)}, {"👦🏻", rgb(0xD0479A)},
      {"🧕🏽", kMaroon},        {"👴🏾", kSlate}};
  int number = 0;
  for (const auto& [face, colour] : kFaces) {
    catalogue.add(Picture{"avatar_" + std::to_string(++number) + ".png", 200, 200, portrait(colour, emoji(face, 0.7))});
  }

  number = 0;
  for (const char* badge : {"🎉", "🏁", "🪜", "🎲", "🥊", "💰", "🐍", "👑"}) {
    catalogue.add(Picture{"web/achievement_" + std::to_string(++number) + ".png", 145, 145, medal(emoji(badge, 0.52))});
  }
}

}  // namespace art
