/*
 * Adds round icon buttons, plain grounds and two lettered buttons, all made from the shared
 * recipes and none with a pressed state.
 */
#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {

void addTools(Catalogue& catalogue) {
  // changeServer.png has the size and recipe of avatar_screen/switchServer.png in
  // art/tables/lobby.cpp; change both to keep them alike.
  catalogue.add({
      {"double-arrow-icon_green.png", 60, 60, roundButton(kGreen) + icon("chevron-double-left", kCream, 0.42)},
      {"play_blue.png", 68, 68, roundButton(kBlue) + icon("play", kCream, 0.4)},
      {"pause_blue.png", 68, 68, roundButton(kBlue) + icon("pause", kCream, 0.38)},
      {"capture-icon.png", 68, 68, roundButton(kBlue) + icon("camera")},
      {"Broken-CD.png", 68, 68, roundButton(kRed) + icon("memory")},

      {"changeServer.png", 60, 60, roundButton(kBlue) + icon("server-network")},
      {"editBoxBG.png", 48, 48, panel(kCream, 10)},
      {"blue_square_button_9.png", 48, 48, button(kBlue, 10)},

      {"button-green.png", 200, 76, button(kGreen) + caption("NEXT", 32)},
      {"glossy-red-button.png", 200, 76, button(kRed) + caption("EXIT", 32)},
  });
}

}  // namespace art
