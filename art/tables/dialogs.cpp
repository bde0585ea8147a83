#include "art/catalogue.h"
#include "art/recipes.h"

// The dialogs and the toasts.
namespace art {
namespace {

// A fine second line inside a panel's gold trim.
Painter innerTrim() {
  return [](Pen& pen) { pen.box(16, 20).stroke(kGold.alpha(0.35), 1.5); };
}

Painter framedPanel() { return panel(kIndigo, 34) + innerTrim(); }

// The five rows of figures lie in the lower half, a twelfth of the height apart.
Painter profileCard() {
  const Painter rows = [](Pen& pen) {
    const double step = pen.h / 12;
    for (int row = 7; row <= 11; ++row) {
      pen.roundRect(36, (row - 0.43) * step, pen.w - 66, 0.86 * step, 12).fill(kNight.alpha(row % 2 ? 0.6 : 0.35));
    }
    pen.line({0.15 * pen.w, 5.6 * step}, {0.85 * pen.w, 5.6 * step}).stroke(kGold.alpha(0.6), 2);
  };
  return framedPanel() + rows + at(0.465, 0.437, 0.07, 0.06, goldStar());
}

// It stands on a panel's top edge, and also upright beside the about box.
Painter ratingEmblem() {
  return at(0, 0.04, 1, 0.77, glow(kGold.alpha(0.55))) + at(0, 0.4, 0.36, 0.28, goldStar(), -18) +
         at(0.64, 0.4, 0.36, 0.28, goldStar(), 18) + at(0.15, 0.12, 0.7, 0.54, goldStar()) +
         at(0, 0.62, 1, 0.22, ribbon() + at(0.16, 0.12, 0.68, 0.6, title("LORBA")));
}

Painter treasure() {
  return at(0.17, -0.05, 0.66, 1.05, rays(kGold.alpha(0.4))) + at(0.06, 0.5, 0.3, 0.4, coins(7)) +
         at(0.64, 0.5, 0.3, 0.4, coins(9)) + at(0.29, 0.14, 0.42, 0.76, pot());
}

}  // namespace

void addDialogs(Catalogue& catalogue) {
  catalogue.add({
      {"PopUps/VynLorba_popup_accept_button.png", 100, 100, roundButton(kGreen) + icon("check", kCream, 0.45),
       kWithPressed},
      {"PopUps/VynLorba_popup_decline_button.png", 100, 100, roundButton(kRed) + icon("close", kCream, 0.4),
       kWithPressed},
      {"PopUps/VynLorba_rateus_ratenow_placeholder.png", 560, 540, framedPanel()},
      // The clear bands above and below make the about box, which is 0.95 of this high, tall enough that "by" stands
      // below the logo that hangs from its top edge.
      {"PopUps/VynLorba_rateus_ratenow_header.png", 200, 380, at(0, 60.0 / 380, 1, 260.0 / 380, ratingEmblem())},
      {"PopUps/VynLorba_virality_congrats_header.png", 540, 104,
       ribbon() + at(0.15, 0.14, 0.7, 0.56, title("CONGRATULATIONS"))},
      {"PopUps/VynLorba_virality_congrats_footer.png", 500, 290, treasure()},
      {"PopUps/dazizozo_header.png", 130, 130,
       glow(kGold.alpha(0.7)) + scaled(0.78, roundButton(kMaroon) + emoji("💎", 0.55))},
      {"PopUps/VynLorba_profile_placeholder.png", 540, 600, profileCard()},
      {"PopUps/VynLorba_loading_yellowoverlay.png", 160, 160, glow(kYellow.alpha(0.5)) + scaled(0.36, die(5))},
      {"PopUps/VynLorba_loading_text.png", 200, 40, title("LOADING...")},

      {"PopUps/VynLorba_9patch_notification.png", 90, 90, panel(kMaroon.darker(0.3), 18)},
      {"VynLorba_notification_button.png", 140, 42, button(kViolet.darker(0.2), 14), kWithPressed},
  });
}

}  // namespace art
