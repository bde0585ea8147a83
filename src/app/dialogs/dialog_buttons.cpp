/*
 * Builds the answer buttons of a dialog from the style that its kind asks for. All buttons of a
 * dialog share one handler, which tells yes from no by the tag, so a button without the right tag
 * would give the wrong answer. Positions are shares of the panel counted from the middle of its
 * bottom edge, which makes negative x the left half.
 */
#include "app/dialogs/dialog_buttons.h"

#include "ui/widgets.h"

namespace app::dialogs {
namespace {

using namespace engine;

constexpr char kAccept[] = "PopUps/VynLorba_popup_accept_button.png";
constexpr char kDecline[] = "PopUps/VynLorba_popup_decline_button.png";
constexpr char kSocialLogin[] = "main_menu/VynLorba_mainmenu_facebook_button.png";
constexpr Size kLargeSize{250, 80};
constexpr Size kBuySize{200, 70};
// The BUY caption is laid out in a box wider than its button.
constexpr float kBuyCaptionWidth = 350;
constexpr float kBuyLineSpacing = 2;

ui::CaptionedButton largeButton(std::string caption) {
  return {.caption = std::move(caption),
          .size = kLargeSize,
          .picture = ui::picture::kLargeButton,
          .pressedPicture = ui::pressedTwin(ui::picture::kLargeButton),
          .pressedStyle = ui::TextStyle{}};
}

ui::CaptionedButton buyButton() {
  ui::CaptionedButton look = largeButton("BUY");
  look.size = kBuySize;
  look.style = {.size = 30, .align = HAlign::kCentre, .width = kBuyCaptionWidth, .lineSpacing = kBuyLineSpacing};
  // Drops the pressed text style taken over from `largeButton`; the pressed picture stays.
  look.pressedStyle.reset();
  look.captionAt = {0.5, 0.45};
  return look;
}

}  // namespace

void addSingleButton(Node& row, Size panel, Buttons style, const MenuItem::Handler& onPress) {
  if (style == Buttons::Continue) {
    // On a panel 400 high this lies 190 above the bottom edge, in the middle of the width.
    ui::addButton(row, largeButton("CONTINUE"), onPress, {.at = panel.point(0, 0.475), .tag = kPositiveTag});
  } else if (style == Buttons::Buy) {
    ui::addButton(row, buyButton(), onPress, {.tag = kPositiveTag});
  } else {
    // Any other style gets the accept picture, including the two that are meant for pairs.
    ui::addButton(row, style == Buttons::SocialLogin ? kSocialLogin : kAccept, onPress, {.tag = kPositiveTag});
  }
}

void addButtonPair(Node& row, Size panel, Buttons style, const MenuItem::Handler& onPress) {
  if (style != Buttons::RateOrLater) {
    // On a panel 500 wide the buttons stand 100 to the left and 100 to the right of the middle, on
    // the bottom edge.
    ui::addButton(row, kAccept, onPress, {.at = panel.point(-0.2, 0), .tag = kPositiveTag});
    ui::addButton(row, kDecline, onPress, {.at = panel.point(0.2, 0), .tag = kNegativeTag});
    return;
  }
  // LATER lies at 80 / 2 + 50 = 90 and RATE NOW at 90 + 1.5 * 80 = 210. The distance of 120 leaves
  // a gap of 40 between two buttons 80 high.
  const Vec2 later{0, kLargeSize.height / 2 + 50};
  ui::addButton(row, largeButton("RATE NOW"), onPress, {.at = later + kLargeSize.point(0, 1.5), .tag = kPositiveTag});
  // Has no picture to swap, so the change of opacity is what shows the press.
  ui::addButton(row, {.caption = "LATER", .size = kLargeSize, .pressedOpacity = 150}, onPress,
                {.at = later, .tag = kNegativeTag});
}

}  // namespace app::dialogs
