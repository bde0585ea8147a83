/*
 * Composes painters from the shared recipes and a few local shapes, and files them with the
 * catalogue under a picture path and a size in pixels. addBetting is the way in and hands the same
 * catalogue to five helpers, one for each group of pictures. Painters joined with + are layers,
 * the left one lowest. The lambdas hold copies of their colours and numbers, so they stay valid
 * after the function that made them returns, and they read the box's size from the Pen when
 * called.
 */
#include "art/catalogue.h"
#include "art/recipes.h"

// The bet strip, the celebration, the result screens and the endless mode's panels.
namespace art {
namespace {

// The strings are pieces of file names, to be used letter for letter. Their spelling follows no
// common pattern, as redAvatar starts small and BlueAvatar does not, so they are listed and not
// derived from name.
struct SeatColour {
  std::string name;
  std::string holder;
  std::string box;
  Colour colour;
};

const SeatColour kSeats[] = {{"blue", "BlueAvatar", "bulebox", kBlue},
                             {"green", "GreenAvatar", "greenbox", kGreen},
                             {"red", "redAvatar", "redbox", kRed},
                             {"yellow", "YellowAvatar", "yellowbox", kYellow}};

// A glossy chip with a pale rim.
Painter chip(Colour colour) {
  return [=](Pen& pen) {
    // Leaves 3 around the circle, because the dark stroke reaches half its width of 5 beyond it.
    // The fill then hides the stroke's inner half, and the pale stroke comes last so that the fill
    // cannot cover it.
    const double radius = pen.side() / 2 - 3;
    pen.circle(pen.w / 2, pen.h / 2, radius)
        .stroke(kNight, 5)
        .fillRound({pen.w * 0.4, pen.h * 0.35}, radius * 1.4, {colour.lighter(0.6), colour, colour.darker(0.4)})
        .stroke(kCream, 2);
  };
}

// The frame around a square avatar.
Painter holder(Colour colour) {
  return [=](Pen& pen) {
    // The inner box starts 9 further in and its radius is smaller by the same 9, from 12 to 3, so
    // the frame keeps its width around the corners.
    pen.box(1.5, 12).fillDown({colour.lighter(0.3), colour, colour.darker(0.35)}).strokeGold(2.5);
    pen.box(10.5, 3).fill(kNight);
  };
}

// A pale plate for dark figures.
Painter ticket(double radius) {
  return [=](Pen& pen) { pen.box(3, radius).shadow(3).fillDown({kWhite, kCream, kGold.lighter(0.45)}).strokeGold(3); };
}

// The figure stands on the plate's lower part.
Painter oddsTicket() { return ticket(14) + at(0, 0.07, 0.96, 0.24, caption("ODDS", 15, kMaroon)); }

Painter triangle(Colour colour, bool up, double outline = 4) {
  return [=](Pen& pen) {
    // Half the outline lies outside the path, so the corners move in by that much and one more.
    // The base is the tip mirrored in the height: at 18 high with an outline of 2, the tip is at 2
    // and the base at 16, or the reverse when pointing down.
    const double inset = outline / 2 + 1;
    const double tip = up ? inset : pen.h - inset;
    pen.polygon({{inset, pen.h - tip}, {pen.w / 2, tip}, {pen.w - inset, pen.h - tip}})
        .stroke(kNight, outline)
        .fillDown({colour.lighter(0.35), colour, colour.darker(0.2)});
  };
}

// The canopy over the strip, which the board hangs with bulbs. Its scallops leave the betting banner free.
Painter canopy() {
  return [](Pen& pen) {
    constexpr int kScallops = 20;
    const double pitch = pen.w / kScallops;
    for (int i = 0; i < kScallops; ++i) {
      pen.ellipse(pitch * (i + 0.5), 14, pitch / 2, 12).fill(i % 2 ? kMaroon : kAmber.darker(0.1)).strokeGold(1.5);
    }
    // Painted after the scallops to hide their upper halves: it ends at 14, the height of their
    // centres. It starts outside the picture, so its trim shows along the lower edge alone.
    pen.roundRect(-4, -4, pen.w + 8, 18, 0).fillDown({kMaroon.darker(0.3), kMaroon}).strokeGold(2);
  };
}

// Hangs from the strip's right end. Its upper half lies under the board's chat button.
Painter sixPlate() {
  return [](Pen& pen) {
    // Runs past the top and the right, so that just the left and bottom edges and the corner
    // between them appear. In a box 134 high the plate ends at 130, which leaves 4 for trim and
    // shadow.
    pen.roundRect(4, -30, pen.w + 30, pen.h + 26, 22).shadow(4).fillDown({kIndigo, kNight}).strokeGold(3);
  };
}

void addStrip(Catalogue& catalogue) {
  const std::string prefix = "ingame_assests/VynLorba_ingame_";
  catalogue.add({
      {prefix + "betting_panel.png", 640, 30, canopy()},
      {prefix + "dice6_placeholder.png", 80, 134, sixPlate()},
      // Fits inside its plate.
      {prefix + "dice6.png", 70, 70, scaled(0.86, die(6, kMaroon.lighter(0.1), kCream))},
      {prefix + "placeyourbets_text.png", 520, 64, title("PLACE YOUR BETS")},
      {prefix + "bettingtimer_glow.png", 640, 190,
       [](Pen& pen) {
         pen.box(0, 0).fillDown({kAmber.alpha(0), kAmber.alpha(0.2), kAmber.alpha(0.55), kAmber.alpha(0)});
       }},
      {prefix + "betting_timer_placeholder.png", 590, 64, at(0, 0.22, 1, 0.56, panel(kNight, 18))},
      {prefix + "betting_timer_fill.png", 574, 22,
       [](Pen& pen) {
         pen.box(0, 11).fillDown({kYellow.lighter(0.4), kGold, kAmber.darker(0.15)});
       }},
      {prefix + "betting_timer_glass.png", 574, 22,
       [](Pen& pen) {
         pen.roundRect(6, 2, pen.w - 12, 8, 4).fillDown({kWhite.alpha(0.35), kWhite.alpha(0.05)});
       }},
  });
  // Stops at five because the six is added above by itself, with a dark body and pale dots, and
  // without a small version.
  for (int pips = 1; pips <= 5; ++pips) {
    const std::string name = prefix + "dice" + std::to_string(pips);
    catalogue.add({
        {name + ".png", 110, 110, scaled(0.86, die(pips)), kWithPressed},
        {name + "_small.png", 100, 100, at(0.14, 0.2, 0.72, 0.72, die(pips))},
    });
  }
  for (const SeatColour& seat : kSeats) {
    catalogue.add(Picture{prefix + "bidIcon_" + seat.name + ".png", 32, 32, chip(seat.colour)});
  }
}

void addCelebration(Catalogue& catalogue) {
  catalogue.add({
      {"Win_Screen/VynLorba_win_overlay.png", 320, 480,
       [](Pen& pen) {
         pen.box(0, 0).fillRound(
             {pen.w / 2, pen.h * 0.42}, pen.h * 0.65,
             {kViolet.darker(0.3).alpha(0.95), kIndigo.darker(0.4).alpha(0.96), kNight.darker(0.5)});
       }},
      {"Win_Screen/VynLorba_win_winglow.png", 420, 420, glow(kAmber.alpha(0.8)) + rays(kYellow.alpha(0.7))},
      {"Win_Screen/VynLorba_win_winshine.png", 440, 440, glow(kAmber.alpha(0.45)) + rays(kYellow.alpha(0.6), 16)},
      {"Win_Screen/VynLorba_win_moneyamount_placeholder.png", 320, 84, panel(kMaroon, 42)},
      {"Results_Screen/VynLorba_result_winner_text.png", 300, 72,
       ribbon() + at(0.16, 0.06, 0.68, 0.72, title("WINNER"))},
  });
  // Angle 270 and the negative gravity both point down, as y runs up for particles. At mean speed
  // and life a piece falls 170 * 3.5 + 50 * 3.5 * 3.5 / 2, about 900. Blending is not additive, so
  // the pieces look like paper and not like light.
  catalogue.addParticles({{
      .name = "ingame_assests/Animations/confetti upper.plist",
      .shape = at(0.1, 0.3, 0.8, 0.4, flat(kWhite, 2)),
      .count = 45,
      .life = {3.5, 0.5},
      .angle = {270, 25},
      .speed = {170, 70},
      .area = {320, 0},
      .gravity = {0, -50},
      .startSize = {22, 6},
      .endSize = {18, 4},
      .spin = 900,
      .startColour = rgb(0xC8A090),
      .endColour = rgb(0xC8A090).alpha(0.3),
      .colourVariance = 0.55,
      .additive = false,
  }});
}

void addResults(Catalogue& catalogue) {
  const std::string round = "infinite_Result/VynLorba_sessionstats_";
  catalogue.add({
      {"Results_Screen/VynLorba_result_title.png", 400, 104, ribbon() + at(0.17, 0.08, 0.66, 0.68, title("RESULTS"))},
      {"Results_Screen/VynLorba_result_content_placeholder.png", 490, 112,
       [](Pen& pen) { pen.box(2, 53).fill(kIndigo).stroke(kGold, 3); }},
      {"Results_Screen/VynLorba_result_rank.png", 90, 64, at(0, 0.04, 1, 0.76, ticket(24))},
      {"Results_Screen/VynLorba_resultscreen_home_button.png", 76, 76,
       inset(2, roundButton(kMaroon) + icon("home", kCream, 0.5)), kWithPressed},

      {round + "title.png", 440, 84, ribbon() + at(0.14, 0.08, 0.72, 0.68, title("ROUND RESULT"))},
      {round + "placeholder_black.png", 60, 60,
       [](Pen& pen) { pen.box(1, 8).fill(kNight.mixed(kIndigo, 0.45)).stroke(kGold.alpha(0.75), 2); }},
      // Narrow, so that a five-figure wallet and a two-figure net keep clear of their arrows.
      {round + "increase_amount_arrow.png", 13, 18, triangle(kGreen.lighter(0.2), true, 2)},
      {round + "decrease_amount_arrow.png", 13, 18, triangle(kRed, false, 2)},
      // Holds nine letters of a name.
      {round + "name_placeholder.png", 110, 28, well(kNight, 8)},
      {round + "betbuttonamount_placeholder.png", 230, 50, at(0.08, 0.14, 0.84, 0.86, well(kNight, 12))},
  });
  int rank = 0;
  for (const Colour metal : {kGold, rgb(0xC9CEDA), rgb(0xD08A4E), kViolet.lighter(0.45)}) {
    // The rank rises before it is used, so the order of the metals decides the names: gold goes to
    // rank1, the violet to rank4.
    const std::string number = std::to_string(++rank);
    catalogue.add(Picture{round + "rank" + number + "_placeholer.png", 48, 48,
                          at(0.22, 0.22, 0.78, 0.78, chip(metal) + scaled(0.66, caption(number, 22, kNight)))});
  }
}

void addPanel(Catalogue& catalogue) {
  const std::string prefix = "bettingPanel/VynLorba_newbetting_";
  // The outline ends 22 below the box, beyond its lower corners of radius 14, so the tab shows two
  // round corners on top and an open bottom.
  const auto tab = [](Colour colour) {
    return Painter([=](Pen& pen) { pen.roundRect(2, 2, pen.w - 4, pen.h + 20, 14).fill(colour).strokeGold(2.5); });
  };
  const auto spotlight = [](Colour colour) {
    return Painter([=](Pen& pen) {
      // Laid out in fixed numbers for a picture of 160 by 160: the radius of 73 and half the trim
      // reach 75.5 from the middle. Another size needs other numbers here.
      pen.circle(80, 80, 73).fillRound({80, 70}, 80, {colour.lighter(0.2), colour.darker(0.5)}).strokeGold(5);
    });
  };
  // In gotipitna the yellow piece begins at 0.5 of the width and the blue one ends at 0.58, so
  // blue, painted later, stands in front. The coin in ChipsAmount gets 0.24 of 108 by 0.84 of 30,
  // about 26 by 25, which keeps it nearly round.
  catalogue.add({
      {prefix + "bottom_panel.png", 120, 120,
       [](Pen& pen) {
         pen.roundRect(-9, 2, pen.w + 18, pen.h + 9, 0).fillDown({kMaroon, kMaroon.darker(0.6)}).stroke(kGold, 4);
       }},
      {prefix + "bottom_text_placeholder.png", 200, 44, inset(4, well(kNight, 10))},
      {prefix + "content_placeholder_9_patch.png", 90, 90,
       [](Pen& pen) { pen.box(2, 10).fill(kIndigo).stroke(kGold, 3); }},
      {prefix + "title_placeholder.png", 190, 38, at(0.05, 0, 0.95, 1, tab(kMaroon))},
      {prefix + "info_button.png", 40, 40, roundButton(kBlue.darker(0.2)) + icon("information-variant", kCream, 0.5)},
      {prefix + "grey.png", 36, 36, faded(0.55, inset(3, chip(kSlate.darker(0.3))))},
      {prefix + "coin.png", 24, 24, coin()},
      {prefix + "bet_button.png", 190, 64, button(kGreen.darker(0.1), 16), kWithPressed},
      {prefix + "shortcut_bets_button.png", 46, 46, button(kViolet.darker(0.1), 10)},
      {prefix + "number_placeholder.png", 58, 78, ticket(10)},
      {prefix + "ladder.png", 110, 110, at(0.3, 0.02, 0.4, 0.96, ladder(), 22)},
      {prefix + "gotipitna.png", 110, 110,
       at(0.5, 0.22, 0.4, 0.58, token(kYellow), 32) + at(0.08, 0.12, 0.5, 0.72, token(kBlue), -6)},
      {prefix + "ladder_icon_placeholder.png", 160, 160, spotlight(kGreen.darker(0.2))},
      {prefix + "gotipitna_icon_placeholder.png", 160, 160, spotlight(kMaroon)},
      {prefix + "ladder_light_rays.png", 150, 150, rays(kYellow.alpha(0.5))},
      {"bettingPanel/odds.png", 116, 84, oddsTicket()},
      {"bettingPanel/nextNumberArrow.png", 58, 50, at(0.08, 0.2, 0.84, 0.66, triangle(kGold, true))},
      {"bettingPanel/nextNumberArrowPressed.png", 58, 50,
       at(0.08, 0.2, 0.84, 0.66, triangle(kAmber.darker(0.2), true))},
      {"bettingPanel/defaultAvatar.png", 76, 80, flat(kIndigo) + icon("account", kSlate, 0.55)},
      {"bettingPanel/ChipsAmount.png", 108, 30, well(kNight, 15) + at(0.02, 0.08, 0.24, 0.84, coin())},
  });
  for (const SeatColour& seat : kSeats) {
    // The inset of 3 matches the grey chip above, so coloured and grey chips have the same size,
    // and the glow shows in the margin.
    catalogue.add({
        {"bettingPanel/" + seat.holder + ".png", 100, 104, holder(seat.colour)},
        {"bettingPanel/" + seat.box + ".png", 60, 42, button(seat.colour.darker(0.3), 10)},
        {prefix + seat.name + ".png", 36, 36, glow(seat.colour) + inset(3, chip(seat.colour))},
    });
  }
}

void addNumberBets(Catalogue& catalogue) {
  const std::string prefix = "allNumberBets/VynLorba_";
  // Fractions nest: the title's strip is the upper 90 of 180 pixels, and the lettering takes 0.68
  // of those 90, about 61, not of the whole height.
  catalogue.add({
      // The header plate hangs from the title's middle, so the title keeps to its upper half.
      {prefix + "all_bets_title.png", 460, 180,
       at(0, 0, 1, 0.5, ribbon() + at(0.14, 0.08, 0.72, 0.68, title("NUMBER BETS")))},
      {prefix + "yourbets_betswon_placeholder.png", 460, 70, at(0.06, 0.08, 0.86, 0.84, panel(kMaroon, 16))},
      {prefix + "placeholder.png", 380, 90, panel(kIndigo, 12)},
      {prefix + "number_placeholder.png", 80, 96, button(kMaroon, 18)},
      {prefix + "allbets_odds.png", 86, 86, at(0.03, 0.04, 0.9, 0.88, oddsTicket())},
      {prefix + "column_separator.png", 2, 60, flat(kGold.alpha(0.6))},
      {prefix + "bet_button.png", 110, 90, button(kGreen.darker(0.1), 16), kWithPressed},
  });
}

}  // namespace

void addBetting(Catalogue& catalogue) {
  addStrip(catalogue);
  addCelebration(catalogue);
  addResults(catalogue);
  addPanel(catalogue);
  addNumberBets(catalogue);
}

}  // namespace art
