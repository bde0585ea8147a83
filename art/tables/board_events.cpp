#include "art/catalogue.h"
#include "art/recipes.h"
#include "art/tables/board_squares.h"

// What a roll sets off: money, the jackpot, the fight and the bite; and the endless mode's bets.
namespace art {
namespace {

const std::string kFolder = "ingame_assests/";

// The amount stands a little left of the middle and below it.
Painter moneyPlate(Colour colour) { return at(0, 0.16, 0.91, 0.84, button(colour, 100)); }

// Points up, and is shown much smaller than it is drawn.
Painter boxingGlove() {
  return [](Pen& pen) {
    const double w = pen.w;
    const double h = pen.h;
    const auto leather = [&](Point light) {
      pen.stroke(kRed.darker(0.75), w * 0.07).fillRound(light, w * 0.65, {kRed.lighter(0.45), kRed, kRed.darker(0.45)});
    };
    pen.roundRect(w * 0.2, h * 0.05, w * 0.74, h * 0.68, w * 0.33);
    leather({w * 0.5, h * 0.22});
    pen.ellipse(w * 0.22, h * 0.5, w * 0.17, h * 0.19);
    leather({w * 0.2, h * 0.42});
    pen.roundRect(w * 0.27, h * 0.7, w * 0.56, h * 0.26, w * 0.07).stroke(kNight, w * 0.06).fillDown({kWhite, kGold});
  };
}

// The sign's lights are placed 15 to the right and 10 up, which the bulb makes good. Small, to leave the title between
// the two rows on a sign low enough for the winners below it.
Painter signBulb(bool lit) {
  return [=](Pen& pen) { pen.in(7, 27, 18, 18, bulb(lit)); };
}

// The stake stands on the dark foot; the tab is open to the right, and narrow because it lies on the board.
// A tab at the screen's right edge, whole inside its picture. Its face is centred where the stake is written, at 0.65
// of the width, and a gold lip fills the rest.
Painter betTab(Colour colour, const std::string& name, Painter emblem) {
  return Painter([=](Pen& pen) {
           const auto tab = [&]() -> Pen& { return pen.roundRect(2, 3, pen.w - 4, pen.h - 6, 12); };
           tab().shadow(3).fillDown({colour.lighter(0.15), colour, colour.darker(0.4)}).clipped([&] {
             pen.roundRect(0, 0, pen.w * 0.3, pen.h, 0).fillDown({kGold.lighter(0.2), kGold, kAmber.darker(0.2)});
             pen.roundRect(pen.w * 0.3, pen.h * 0.68, pen.w, pen.h, 0).fill(kNight);
           });
           tab().strokeGold(2.5);
         }) +
         at(0.38, 0.08, 0.54, 0.4, emblem) + at(0.32, 0.5, 0.66, 0.16, caption(name, 12));
}

Painter tokensColliding() {
  return at(0.46, 0.14, 0.5, 0.78, token(kYellow), 28) + at(0.04, 0.04, 0.56, 0.9, token(kBlue), -6);
}

Painter leaningLadder() { return at(0.28, 0, 0.44, 1, ladder(), 20); }

Painter betPlaced(const std::string& text, Painter emblem) {
  return at(0.02, 0.2, 0.18, 0.6, emblem) + at(0.23, 0.16, 0.75, 0.68, caption(text, 34));
}

// The figures go on the lower half.
Painter winBadge(Colour colour, double emblemHeight, Painter emblem) {
  return panel(colour, 24) + at(0.5 - emblemHeight / 2, 0.08, emblemHeight, emblemHeight, emblem);
}

void addJackpot(Catalogue& catalogue) {
  const std::string jackpot = kFolder + "Jackpot_screen/VynLorba_Jackpot_";
  catalogue.add({
      {jackpot + "bg_overlay.png", 320, 480,
       [](Pen& pen) {
         pen.box(0, 0).fillRound({pen.w / 2, pen.h / 2}, pen.h * 0.6,
                                 {kMaroon.alpha(0.99), kIndigo.darker(0.4).alpha(0.99), kNight.alpha(0.99)});
       }},
      {jackpot + "shine1.png", 820, 820, rays(kYellow.alpha(0.6), 12)},
      {jackpot + "shine2.png", 700, 700, glow(kAmber.alpha(0.4)) + rays(kAmber.alpha(0.5), 18)},
      {jackpot + "placeholder.png", 480, 88, button(kMaroon, 30)},
      {jackpot + "light_on.png", 62, 52, signBulb(true)},
      {jackpot + "light_off.png", 62, 52, signBulb(false)},
      {jackpot + "text.png", 380, 42, title("JACKPOT")},
      {jackpot + "star_large.png", 96, 96, at(0.06, 0.06, 0.88, 0.88, goldStar(), -15)},
      {jackpot + "star_small.png", 56, 56, at(0.06, 0.06, 0.88, 0.88, goldStar(), 12)},
      {jackpot + "amount_placeholder.png", 180, 64, at(0, 0, 1, 0.85, panel(kNight, 14))},
  });
}

void addEndless(Catalogue& catalogue) {
  const std::string bets = "bettingPanel/VynLorba_";
  const Colour number = kBlue.darker(0.3);
  const Colour climb = kGreen.darker(0.3);
  const Painter gotiTab = betTab(kMaroon, "GOTI", tokensColliding());
  catalogue.add({
      {bets + "newbettingboard_numberbets.png", 58, 106, betTab(number, "NUMBER", title("37")), kWithPressed},
      {bets + "newbettingboard_ladderbets.png", 58, 106, betTab(climb, "LADDER", leaningLadder()), kWithPressed},
      {bets + "newbettingboard_gotipitnabets.png", 58, 106, gotiTab},
      {bets + "newbettingboard_gotipitnabets_presseffects.png", 58, 106, darkened(gotiTab)},
      {bets + "ladder_bets_placed.png", 330, 110, betPlaced("LADDER BET\nPLACED", leaningLadder())},
      {bets + "gotipitna_bets_placed.png", 330, 110, betPlaced("GOTI PEETNA\nBET PLACED", tokensColliding())},
      {bets + "numberbets_bets_placed_amount.png", 130, 160,
       winBadge(number, 0.5, coins(6)) + at(0.24, 0.725, 0.52, 0.21, well(kNight, 8))},
      {bets + "ladderbets_bets_placed_amount.png", 130, 140, winBadge(climb, 0.52, leaningLadder())},
      {bets + "gotipitna_bets_placed_amount.png", 130, 140, winBadge(kMaroon, 0.52, tokensColliding())},
      {"bettingPanel/betIcon_placeholder.png", 66, 66, panel(kIndigo, 18)},
      {"bettingPanel/CloseArrow.png", 44, 80, panel(kIndigo, 12) + icon("chevron-right", kCream, 0.6)},
      {"bettingPanel/finger_for_newbets.png", 84, 84, emoji("👉")},
      {"bettingPanel/finger_for_onboarding.png", 84, 84, emoji("👆")},

      {kFolder + "VynLorba_newbettingboard_selection.png", kBoxSide, kBoxSide - 5,
       [](Pen& pen) {
         pen.box(1.5, 7).fillDown({kCream, kYellow, kGold}).stroke(kWhite, 2);
       }},
      {kFolder + "VynLorba_ingame_bettingmarker.png", 46, 30,
       [](Pen& pen) {
         pen.box(1.5, 8).fillDown({kBlue, kBlue.darker(0.5)}).strokeGold(2);
       }},
      // It lies over the two texts, between which it fits at its full size of 1.1 on the board's dimmed overlay, and
      // darkens nothing.
      {kFolder + "SnakeBiteInfinite/VynLorba_gameover_snakebite_snake.png", kBoardSide + 20, 340,
       at(0.258, 0.059, 0.484, 0.882, glow(kRed.alpha(0.75))) + at(0.532, 0.029, 0.323, 0.588, emoji("🐍", 1)) +
           at(0.306, 0.147, 0.387, 0.706, emoji("💥", 1))},
      {kFolder + "SnakeBiteInfinite/VynLorba_gameover_snakebite_picholder.png", 120, 120, flat(kNight)},
  });
}

}  // namespace

void addBoardEvents(Catalogue& catalogue) {
  catalogue.add({
      {kFolder + "coins.png", 48, 48, coin()},
      {kFolder + "addMoneyBg.png", 150, 62, moneyPlate(kGreen.darker(0.15))},
      {kFolder + "subtractMoneyBg.png", 150, 62, moneyPlate(kRed.darker(0.15))},
      {kFolder + "boxingHand.png", 640, 800, boxingGlove()},
  });
  catalogue.addParticles({
      {.name = kFolder + "Animations/goti pitna.plist",
       .shape = [](Pen& pen) { pen.star(16, 16, 15, 7, 5).fill(kWhite); },
       .count = 36,
       .duration = 0.15,
       .life = {0.7, 0.2},
       .speed = {300, 60},
       .area = {50, 70},
       .startSize = {34, 10},
       .spin = 240},
      {.name = kFolder + "Animations/winner.plist",
       .shape = coin(),
       .count = 40,
       .life = {1.3, 0.2},
       .angle = {90, 45},
       .speed = {380, 90},
       .area = {45, 0},
       .gravity = {0, -750},
       .startSize = {32, 6},
       .endSize = {26, 0},
       .spin = 300,
       .startColour = kWhite,
       .endColour = kWhite.alpha(0.6),
       .additive = false},
  });
  addJackpot(catalogue);
  addEndless(catalogue);
}

}  // namespace art
