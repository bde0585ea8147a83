/*
 * Fills the catalogue with pictures described as painters: an entry gives a file name, a width and
 * height, a function that draws at that size and, for some buttons, the flag for a pressed state.
 * The helpers put shared recipes together: `+` lays the right-hand painter over the left one, and
 * `at` gives a painter a box in fractions of the one around it. addLobbyOverlays runs the five
 * groups, which share only the helpers, the colours and the catalogue passed in.
 */
#include "art/catalogue.h"
#include "art/recipes.h"

// The screens that open over the main menu: invitations, leaderboards, achievements, store, settings, daily bonus.
namespace art {
namespace {

// Dark enough for the dim lettering of the days to come.
constexpr Colour kUnreached = rgb(0x07040F);
// The login button in art/tables/lobby.cpp spells out this same shade, so a change here has to be
// made there too.
constexpr Colour kSocial = kBlue.darker(0.15);

// The icon's box ends at 0.31 of the width, just where the name's begins, so neither runs into the
// other: at 240 wide the icon gets about 62 and the name about 146.
Painter shareButton(Colour colour, const char* iconName, const char* name) {
  return button(colour) + at(0.05, 0, 0.26, 1, icon(iconName, kCream, 0.62)) +
         at(0.31, 0.2, 0.61, 0.6, caption(name, 24));
}

// Hangs from the top edge of the screen.
Painter hanging(Colour top, Colour bottom, double radius, double sideMargin) {
  // The arguments are captured by value, because the painter runs after this call has returned.
  return [=](Pen& pen) {
    // Starting 40 above the picture hides the top corners and the top stroke; the bottom edge lies
    // at -40 + h + 36, that is 4 above the lower end, which leaves room for stroke and shadow. A
    // negative margin hides the sides as well: with -10 a picture 640 wide gets a shape of 660.
    pen.roundRect(sideMargin, -40, pen.w - 2 * sideMargin, pen.h + 36, radius)
        .shadow(4)
        .fillDown({top, bottom})
        .strokeGold(3);
  };
}

// A tag whose right end is tucked behind the player's picture.
Painter rankTag(Colour colour) {
  return at(0, 0.04, 1, 0.7, [=](Pen& pen) { pen.box(2, 16).fillDown({colour.lighter(0.5), colour}).strokeGold(2.5); });
}

// The picture juts out of its row, so the button keeps to its left end.
Painter pickButton(Colour colour, const char* iconName) {
  // In a picture of 106 by 70 the button's box is 0.66 * 106, about 70, so it comes out square;
  // another picture size needs another fraction.
  return at(0, 0, 0.66, 1, roundButton(colour) + icon(iconName));
}

// The radius follows the width alone, so the picture has to be square. At 26 it is 10, and the 3
// left on each side hold the outline.
Painter statusDot(Colour colour) {
  return [=](Pen& pen) {
    pen.circle(pen.w / 2, pen.h / 2, pen.w / 2 - 3).stroke(kNight, 5).fillDown({colour.lighter(0.5), colour});
  };
}

// The day's number stands above its holder's middle, so the row has the plate for it and the holder is only a pointer.
Painter dayPlate(Painter plate) { return at(0.01, 0.05, 0.18, 0.9, std::move(plate)); }

// The triangle's x positions are fixed for a picture 120 wide, and only its height follows the
// picture: at 14 high the corners are (72, 3), (80, 8.5) and (72, 14).
Painter dayPointer(Colour colour) {
  return [=](Pen& pen) { pen.polygon({{72, 3}, {80, pen.h / 2 + 1.5}, {72, pen.h}}).fill(colour); };
}

// Pictures for two states of one thing, such as the rank tags, the round buttons and the dots,
// share size and recipe and differ in colour or icon. Keep their sizes equal when changing one.
void addLeaderboards(Catalogue& catalogue) {
  catalogue.add({
      {"Leaderboard_screen/VynLorba_invitechallenge_buttons_placeholder.png", 420, 90, hanging(kIndigo, kNight, 28, 2)},
      {"Leaderboard_screen/VynLorba_invitechallenge_buttons_activestate.png", 200, 68,
       [](Pen& pen) { pen.box(5, 28).stroke(kYellow.alpha(0.25), 9).fill(kYellow); }},
      {"Leaderboard_screen/VynLorba_leaderboard_user_rank_placeholder_bg.png", 640, 230,
       hanging(kMaroon.darker(0.5), kMaroon, 0, -10)},
      {"Leaderboard_screen/VynLorba_leaderboard_content_placeholder.png", 440, 90, panel(kIndigo, 18)},
      {"Leaderboard_screen/VynLorba_leaderboard_profilepic_placeholder_1.png", 100, 100, avatarFrame(43)},
      {"Leaderboard_screen/VynLorba_leaderboard_rank.png", 84, 70, rankTag(kCream.darker(0.1))},
      {"Leaderboard_screen/VynLorba_leaderboard_ownrank.png", 84, 70, rankTag(kGold)},
      {"Leaderboard_screen/VynLorba_leaderboard_challenge_button.png", 106, 70, pickButton(kMaroon, "sword")},
      {"Leaderboard_screen/VynLorba_leaderboard_select_button.png", 106, 70, pickButton(kGreen, "check")},
      {"Leaderboard_screen/VynLorba_leaderboard_online_button.png", 26, 26, statusDot(kGreen)},
      {"Leaderboard_screen/VynLorba_leaderboard_offline_button.png", 26, 26, statusDot(kSlate)},
  });
}

// The three buttons ask for a pressed state; the plates, the glow and the search icon are single
// pictures.
void addInvitations(Catalogue& catalogue) {
  catalogue.add({
      {"main_menu/VynLorba_mainmenu_share_button.png", 72, 72,
       roundButton(kMaroon) + mirrored(icon("share-variant", kCream, 0.46)), kWithPressed},
      {"invite_screen/VynLorba_invitechallenge_9patch_content.png", 90, 75, panel(kIndigo, 20)},
      {"invite_screen/VynLorba_virality_codeglow.png", 560, 220, glow(kAmber.alpha(0.55))},
      {"invite_screen/VynLorba_virality_facebook_button.png", 240, 80,
       shareButton(kSocial, "account-multiple-plus", "FACEBOOK"), kWithPressed},
      {"invite_screen/VynLorba_virality_whatsapp_button.png", 240, 80,
       shareButton(kGreen.darker(0.15), "message-text", "WHATSAPP"), kWithPressed},
      {"invite_screen/VynLorba_invitechallenge_9patch_searchplaceholder.png", 60, 50, well(kNight, 14)},
      {"invite_screen/VynLorba_invitechallenge_9patch_search_textbox.png", 40, 40, flat(kCream, 10)},
      {"invite_screen/VynLorba_invitechallenge_search_icon.png", 36, 36, icon("magnify", kGold, 0.8)},
  });
}

// The progress bar is made of separate pictures whose sizes depend on each other. The groove in
// the placeholder is 0.91 * 144, about 131 wide, and 0.3 * 96, about 29 high, so the fill of 124
// by 20 lies inside it with about 4 to spare all round. The glass has the fill's size, to be laid
// exactly over it.
void addAchievements(Catalogue& catalogue) {
  catalogue.add({
      {"Achievement_Screen/VynLorba_achievement_title.png", 420, 80, screenTitle("ACHIEVEMENTS")},
      {"Achievement_Screen/VynLorba_achievements_icon.png", 145, 145, medal(icon("trophy", kGold, 0.5))},
      {"Achievement_Screen/VynLorba_achievement_claimit_button.png", 140, 80, button(kGreen.darker(0.2), 18),
       kWithPressed},
      {"Achievement_Screen/VynLorba_achievement_fbshare_button.png", 140, 80,
       button(kSocial, 18) + at(0.07, 0, 0.24, 1, icon("share-variant", kCream, 0.75)), kWithPressed},
      // The bar is in the middle, and the count stands below it.
      {"Achievement_Screen/VynLorba_achievement_progressbar_placeholder.png", 144, 96,
       panel(kIndigo, 16) + at(0.1, 0.1, 0.8, 0.24, caption("PROGRESS", 15, kGold)) +
           at(0.045, 0.35, 0.91, 0.3, well(kNight, 14))},
      {"Achievement_Screen/VynLorba_achievement_progress_fill.png", 124, 20,
       [](Pen& pen) {
         pen.box(0, 10).fillDown({kGreen.lighter(0.4), kGreen.darker(0.1)});
       }},
      {"Achievement_Screen/VynLorba_achievement_progressbar_glass.png", 124, 20,
       at(0.04, 0.05, 0.92, 0.4, flat(kWhite.alpha(0.2), 4))},
      {"Achievement_Screen/VynLorba_achievement_completed_glow.png", 140, 140, rays(kYellow.alpha(0.8))},
      {"Achievement_Screen/VynLorba_achievement_completed.png", 72, 72, roundButton(kGreen) + icon("check")},
  });
}

void addStoreAndSettings(Catalogue& catalogue) {
  catalogue.add({
      {"Shop_Screen/VynLorba_store_title.png", 420, 80, screenTitle("COIN STORE")},
      {"Shop_Screen/VynLorba_store_content_placeholder.png", 480, 120, panel(kIndigo.lighter(0.03))},
      {"Shop_Screen/VynLorba_store_amount_srip.png", 200, 170, at(0.1, 0.24, 0.8, 0.62, panel(kMaroon, 12), -25)},

      {"settings_screen/VynLorba_settings_title.png", 420, 80, screenTitle("SETTINGS")},
      {"settings_screen/VynLorba_settings_fblogin_button.png", 110, 100, button(kSocial, 24), kWithPressed},
      {"main_menu/VynLorba_mainmenu_level_placeholder.png", 60, 60, roundButton(kMaroon)},
      {"main_menu/VynLorba_mainmenu_profile_placeholder.png", 120, 200, at(0, 0.2, 1, 0.6, avatarFrame(52))},
  });
  // Coins shown for sizes 1 to 4. Size 5 shows the pot instead, and the test `size < 5` also keeps
  // the index within these four entries.
  constexpr int kHeaps[] = {3, 6, 10, 15};
  // The amount's strip covers the right of the picture.
  for (int size = 1; size <= 5; ++size) {
    // The medal's box runs from -0.04 to 0.71 of the width, about -7 to 128 of 180, so it is cut
    // slightly at the left.
    catalogue.add(Picture{
        "Shop_Screen/VynLorba_store_coin_" + std::to_string(size) + ".png", 180, 180,
        at(-0.04, 0.125, 0.75, 0.75, medal(at(0.17, 0.17, 0.56, 0.56, size < 5 ? coins(kHeaps[size - 1]) : pot())))});
  }
}

void addDailyBonus(Catalogue& catalogue) {
  // A std::string, because `+` cannot join two string literals.
  const std::string folder = "DailyBonus/VynLorba_dailybonus_";
  catalogue.add({
      {folder + "placeholder.png", 480, 700, panel(kIndigo, 30)},
      {folder + "shine.png", 520, 520, rays(kGold.alpha(0.7))},
      // The ribbon fills the lower part, below the pot that stands over the board's top edge, and the letters keep to
      // the ribbon's lower part, below the foot of the pot's stand.
      {folder + "title.png", 400, 62,
       at(0, 0.38, 1, 0.62, ribbon() + at(0.13, 0.34, 0.74, 0.49, title("DAILY BONUS", 34)))},
      {folder + "content_placeholder.png", 380, 76, panel(kMaroon, 18) + dayPlate(well(kIndigo, 15))},
      {folder + "content_placeholder_inactive.png", 380, 76,
       well(kUnreached, 18) + dayPlate(faded(0.5, well(kUnreached, 15)))},
      {folder + "day_placeholder.png", 120, 14, dayPointer(kGold)},
      {folder + "day_placeholder_inactive.png", 120, 14, dayPointer(kGold.alpha(0.35))},
      {folder + "bonus_claimed.png", 60, 60, roundButton(kGreen) + icon("check")},
      {folder + "tomorrow_label.png", 220, 96,
       at(0.5, 0.07, 0.48, 0.25, flat(kRed.darker(0.1), 10) + caption("TOMORROW", 14))},
  });
  // The order is the numbering: the first heap becomes coin1 and the pot coin6. A heap put in
  // between would shift the names of those after it.
  const Painter heaps[] = {scaled(0.7, coin()), coins(2), coins(3), coins(6), coins(10), pot()};
  int day = 0;
  for (const Painter& heap : heaps) {
    const std::string ending = std::to_string(++day) + ".png";
    // Both versions come from one painter, so the greyed picture keeps the shape of the coloured
    // one.
    catalogue.add(
        {{folder + "coin" + ending, 84, 72, heap}, {folder + "coin_inactive" + ending, 84, 72, greyed(heap)}});
  }
}

}  // namespace

// No name is added by two of these groups, so none of them replaces another's picture.
void addLobbyOverlays(Catalogue& catalogue) {
  addLeaderboards(catalogue);
  addInvitations(catalogue);
  addAchievements(catalogue);
  addStoreAndSettings(catalogue);
  addDailyBonus(catalogue);
}

}  // namespace art
