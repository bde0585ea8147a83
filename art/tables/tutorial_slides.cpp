/*
 * Draws the tutorial's pages as finished pictures, lettering included, from a table of heading,
 * scene and text. One loop sets every row into the same layout, so a row says nothing about
 * position, and two pictures for the controls follow.
 */
#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {
namespace {

struct Slide {
  const char* heading;
  Painter scene;
  const char* text;
};

// Three dice with equal pips, each tilted differently.
Painter threeDice(int pips) {
  return at(0, 0.3, 0.34, 0.4, die(pips), -14) + at(0.33, 0.2, 0.34, 0.4, die(pips), 6) +
         at(0.66, 0.32, 0.34, 0.4, die(pips), 18);
}

}  // namespace

void addTutorialSlides(Catalogue& catalogue) {
  // The order of the rows gives the file numbers, 01 to 09. The zero is part of the fixed name, so
  // a tenth row would become 010.
  const Slide slides[] = {
      {"THE POT", scaled(0.85, pot()), "Every player puts the boot\namount into the pot."},
      {"YOUR TURN", scaled(0.65, die(4)), "Tap the dice before\nyour time runs out."},
      {"LADDERS", at(0.42, 0, 0.28, 1, ladder(), 20) + at(0.12, 0.55, 0.24, 0.4, token(kBlue)),
       "Land at a ladder's foot\nto climb it and win coins."},
      {"SNAKES", emoji("🐍", 0.8), "A snake takes you down\nand costs you coins."},
      {"GOTI PEETNA", at(0.14, 0.2, 0.36, 0.6, token(kBlue), -8) + at(0.55, 0.25, 0.32, 0.54, token(kYellow), 35),
       "Land on another token\nto take its owner's coins."},
      {"DICE BETS", at(0.05, 0.1, 0.5, 0.5, die(3), -10) + at(0.4, 0.42, 0.56, 0.5, coins(6)),
       "Bet on a number, and win\nwhenever it is rolled."},
      {"JACKPOT", threeDice(5), "Three equal rolls in a row\npay a share of the pot."},
      {"THE LEADER", at(0.3, 0, 0.4, 0.36, emoji("👑", 1)) + at(0.32, 0.36, 0.36, 0.6, token(kRed)),
       "The crown goes to\nwhoever is ahead."},
      {"WIN", emoji("🏆", 0.8), "Be the first to reach 100\nand the pot is yours."},
  };
  int number = 0;
  for (const auto& [heading, scene, text] : slides) {
    // The glow comes before the scene so that it lies behind it. The scene's box is about 358 by
    // 360, nearly square.
    catalogue.add(Picture{"tutorial/vynTutorial-0" + std::to_string(++number) + ".png", 560, 720,
                          panel(kIndigo, 30) + at(0.1, 0.05, 0.8, 0.115, screenTitle(heading)) +
                              at(0.05, 0.14, 0.9, 0.66, glow(kGold.alpha(0.35))) + at(0.18, 0.22, 0.64, 0.5, scene) +
                              at(0.08, 0.77, 0.84, 0.16, caption(text, 32))});
  }
  // The divisor is 70.0 because 10 / 70 in integers is 0. The button runs from 10 to 60.
  catalogue.add({
      {"tutorial/Vyn_tutorial_swipe_next_black.png", 640, 70, flat(kBlack.alpha(0.6))},
      // As high as the strip, so that SKIP, which stands in the middle of the strip's height, is the button's middle.
      {"tutorial/skipLabelSprite.png", 128, 70, at(0, 10 / 70.0, 1, 50 / 70.0, button(kMaroon, 18))},
  });
}

}  // namespace art
