/*
 * Puts fixed pictures and texts on a node that the dialog passes in. Most places are shares of
 * that node's size, so it must have its size beforehand; `addAboutBox` is the exception and sets
 * the size itself. The about dialog is filled in two steps, the pictures when it is built and the
 * texts when its message is set.
 */
#include "app/dialogs/dialog_decor.h"

#include "base/numbers.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "services/device_helper.h"
#include "services/game_helper.h"
#include "session/jabber.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

namespace app::dialogs {
namespace {

using namespace engine;

constexpr char kRateUsHeader[] = "PopUps/VynLorba_rateus_ratenow_header.png";
constexpr char kCompany[] = "Zelvo Games";

// A long id is shown in two lines, without its middle.
std::string abbreviated(const std::string& accountId) {
  constexpr std::size_t kHeadLength = 15;
  constexpr std::size_t kTailStart = 26;
  // An id of 25 characters is shown whole. One of 36 gives its first 15, then its last 10 on the
  // second line, and loses the 11 between. The test also keeps `substr` from throwing on a start
  // beyond the end.
  if (accountId.size() < kTailStart) return accountId;
  return accountId.substr(0, kHeadLength) + "\n" + accountId.substr(kTailStart);
}

// Shared by a title and its value, so that the two stay on one line.
constexpr double kVersionRow = 0.375;
constexpr double kAccountRow = 0.2;

void addAboutTitle(Node& panel, double row, const char* title) {
  ui::addZelvoLabel(panel, title, {.size = 27, .color = ui::kGold, .font = ui::font::kBold},
                    {.at = panel.point(0.33, row), .anchor = anchor::kLeft, .z = 2});
}

void addAboutValue(Node& panel, double row, const std::string& value, float size) {
  // Anchored at the left like the titles, so a longer value grows to the right and not into its
  // title.
  ui::addZelvoLabel(panel, value, {.size = size, .font = ui::font::kPlain},
                    {.at = panel.point(0.65, row), .anchor = anchor::kLeft});
}

}  // namespace

Node& addLoadingRing(Node& screen) {
  Sprite& ring = ui::addSprite(screen, ui::picture::kLoadingRing, {.at = screen.centre()});
  // The overlay and the text are added to the screen and not to the ring, so they stand still
  // while the dialog spins the ring.
  ui::addSprite(screen, "PopUps/VynLorba_loading_yellowoverlay.png", {.at = screen.centre()});
  ui::addSprite(screen, "PopUps/VynLorba_loading_text.png",
                {.at = screen.centre() + Vec2(10, -ring.height() / 2 - 30)});
  return ring;
}

// Centred on the panel's top edge, so half of it rises above the panel.
void addRateUsHeader(Node& panel) { ui::addSprite(panel, kRateUsHeader, {.at = panel.point(0.5, 1)}); }

void addRewardPictures(Node& panel) {
  ui::addSprite(panel, "PopUps/VynLorba_virality_congrats_header.png",
                {.at = panel.point(0.5, 1), .anchor = anchor::kBottom});
  ui::addSprite(panel, "PopUps/VynLorba_virality_congrats_footer.png",
                {.at = {panel.width() / 2, -10}, .anchor = anchor::kBottom});
}

// As high above the panel's foot as the picture itself is high.
void addLogo(Node& panel) {
  Sprite& logo = ui::addSprite(panel, ui::picture::kTitle1, {.scale = 0.8});
  logo.setPosition({panel.width() / 2, logo.height()});
}

void addAboutBox(Node& panel) {
  const Size emblem = pictureSize(kRateUsHeader);
  // Comes before the placing below, which reads the new size. An emblem 400 high gives a panel 380
  // high. The width stays under the 0.95 of the screen at which the dialog would scale its panel
  // down.
  panel.setSize({0.85 * visibleSize().width, 0.95 * emblem.height});
  Sprite& logo = ui::addSprite(panel, ui::picture::kTitle1, {.scale = 0.565, .z = 2});
  // Placed after it is made because the offset needs its own size: it hangs a tenth of its height
  // below the top edge.
  logo.setPosition(panel.point(0.64, 1) - logo.point(0, 0.1));
  ui::addSprite(panel, kRateUsHeader, {.at = {0.35 * emblem.width, 0.475 * panel.height()}, .z = 2});
}

void addAboutTexts(Node& panel) {
  ui::addZelvoLabel(panel, "by", {.size = 25, .color = ui::kGold, .font = ui::font::kPlain},
                    {.at = panel.point(0.64, 0.73), .z = 2});
  ui::addZelvoLabel(panel, kCompany, {.size = 35, .color = ui::kGold, .font = ui::font::kBold},
                    {.at = panel.point(0.64, 0.575), .z = 2});
  addAboutTitle(panel, kVersionRow, "Version  ");
  addAboutTitle(panel, kAccountRow, "Your Acc ID.  ");
  addAboutValue(panel, kVersionRow, zelvo::DeviceHelper::getInstance().getAppVersion(), 30);
  // The smaller size leaves room for an id that takes two lines.
  addAboutValue(panel, kAccountRow, abbreviated(CJabber::getInstance().GetSettings().user), 17);
}

// `panel` is a layer that the dialog replaces with each such message, so the amount is not drawn
// over an older one.
void addChipsShortage(Node& panel, const std::string& money) {
  ui::addZelvoLabel(panel, "OOPS !", {.size = 40}, {.at = panel.point(0.5, 0.75)});
  Sprite& coin = ui::addSprite(panel, ui::picture::kCoinPlate, {.at = panel.point(0.5, 0.57), .scale = 1.3});
  // A child of the coin, so its place is a share of the coin and it is scaled along with it: size
  // 25 appears as 32.5.
  ui::addLabel(coin, GameHelper::getChipsInShortFormat(base::toInt64(money)), {.size = 25, .color = color::kYellow},
               {.at = coin.point(0.515, 0.4)});
}

}  // namespace app::dialogs
