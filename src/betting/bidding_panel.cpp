/*
 * Lays out a strip of numbers between a back button and a six, and runs the timed betting window
 * on it. In the classic mode the numbers can be tapped only while that window is open; in other
 * modes they are enabled from the start. Opening moves the numbers down and the end items off the
 * strip, and closing returns them to their home places and then calls the waiting callbacks. Bids
 * are marked on the items by colour, with one number for a colour at a time.
 */
#include "betting/bidding_panel.h"

#include <cmath>
#include <utility>

#include "base/text.h"
#include "betting/custom_menu_item_sprite.h"
#include "betting/look.h"
#include "engine/actions.h"
#include "game/look.h"
#include "services/game_sound_manager.h"
#include "ui/countdown.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kStrip = "ingame_assests/VynLorba_ingame_betting_panel.png";
constexpr const char* kSixPlate = "ingame_assests/VynLorba_ingame_dice6_placeholder.png";
constexpr const char* kSix = "ingame_assests/VynLorba_ingame_dice6.png";
constexpr const char* kBanner = "ingame_assests/VynLorba_ingame_placeyourbets_text.png";
constexpr const char* kTimerGlow = "ingame_assests/VynLorba_ingame_bettingtimer_glow.png";
constexpr const char* kTimerHolder = "ingame_assests/VynLorba_ingame_betting_timer_placeholder.png";
constexpr const char* kTimerGlass = "ingame_assests/VynLorba_ingame_betting_timer_glass.png";
constexpr const char* kTimerFill = "ingame_assests/VynLorba_ingame_betting_timer_fill.png";

constexpr int kItemZ = 1;
constexpr float kCoveringLineGlobalZ = -8;
// How far the numbers come down for the window, and how far beyond the strip its two ends go.
constexpr float kWindowDrop = 75;
constexpr float kOffStrip = 100;

std::unique_ptr<Sprite> numberFace(int number, const char* variant) {
  return std::make_unique<Sprite>(base::format("ingame_assests/VynLorba_ingame_dice%d%s.png", number, variant));
}

// In the endless mode a number is always small, and shrinks a little more while it is held, towards the item's
// lower-left corner.
std::unique_ptr<Sprite> heldSmallFace(int number) {
  std::unique_ptr<Sprite> face = numberFace(number, "_small");
  face->apply({.scale = 0.8f, .opacity = 204});
  return face;
}

// Calls whatever the callback holds at the time of the tap.
MenuItem::Handler relayTo(const BiddingPanel::TapCallback& callback) {
  // The items are made in the constructor, before setCallBacks fills the members, so a copy taken
  // here would stay empty. The callback referred to has to outlive the item: pass a member of the
  // panel, not a temporary.
  return [&callback](MenuItem& item) {
    if (callback) callback(item);
  };
}

void slide(Node& node, Vec2 to, bool animate) { animate ? node.run(moveTo(0.25s, to)) : node.setPosition(to); }

}  // namespace

std::unique_ptr<BiddingPanel> BiddingPanel::create(const std::string&, const std::string&, GameMode mode) {
  return std::make_unique<BiddingPanel>(mode);
}

BiddingPanel::BiddingPanel(GameMode mode) {
  setIgnoreAnchor(false);
  initDisplay(mode);
  m_instance = this;
}

BiddingPanel::~BiddingPanel() {
  // A newer panel may have taken over m_instance. An old one that is destroyed late must then
  // leave it alone.
  if (m_instance == this) Destruct();
}

void BiddingPanel::setCallBacks(TapCallback onBid, TapCallback onBack) {
  m_onBid = std::move(onBid);
  m_onBack = std::move(onBack);
}

void BiddingPanel::initDisplay(GameMode mode) {
  // The size comes first, because the positions below are worked out from it.
  setSize({pictureSize(kStrip).width, kHeight});
  ui::addSprite(*this, kStrip, {.at = point(0.5, 1), .anchor = anchor::kTop});
  // The end items come before the numbers, which are placed by the widths of these two.
  addEndItems();
  for (int number = 1; number <= kNumbers; ++number) addNumber(number, mode);
}

void BiddingPanel::addEndItems() {
  m_back = ui::addButton(*this, SnakeLadder::picture::kMenuButton, relayTo(m_onBack),
                         {.anchor = anchor::kLeft, .z = kItemZ});
  // Its home depends on the item's own height, so it can be placed only after m_back is set.
  m_back->setPosition(backHome());
  ui::addSprite(*m_back, SnakeLadder::picture::kCoveringLine,
                {.anchor = anchor::kTopLeft, .globalZ = kCoveringLineGlobalZ});

  m_six = ui::addButton(*this, kSixPlate, "", {}, {.z = kItemZ});
  m_six->setPosition(sixHome());
  // The six has no handler and stays disabled, as it is there to be seen and not to bid on.
  m_six->setEnabled(false);
  ui::addSprite(*m_six, kSix, {.at = m_six->centre(), .tag = kSixPictureTag});
  ui::addSprite(*m_six, SnakeLadder::picture::kCoveringLine,
                {.at = m_six->point(1, 0), .anchor = anchor::kTopRight, .globalZ = kCoveringLineGlobalZ});
}

Vec2 BiddingPanel::backHome() const { return {0, kHeight - m_back->height() / 2}; }

// Half its size in from the upper right corner: an item of 80 by 60 in a panel of 600 by 150 goes
// to 560, 120.
Vec2 BiddingPanel::sixHome() const { return point(1, 1) - m_six->centre(); }

void BiddingPanel::addNumber(int number, GameMode mode) {
  const bool classic = mode == GameMode::Classic;
  customMenuItemSprite& item =
      add(customMenuItemSprite::createWithSprites(numberFace(number, classic ? "" : "_small"),
                                                  classic ? numberFace(number, "_presseffect") : heldSmallFace(number),
                                                  numberFace(number, "_small"), relayTo(m_onBid)),
          {.z = kItemZ, .tag = number - 1});
  // A classic number waits for showWindow to enable it. Until then it shows its third picture, the
  // small one.
  item.setEnabled(!classic);

  const float first = m_back->width() + item.width() / 2;
  // With a first place of 100 and items 90 wide, the classic numbers stand at 110, 180, 250 and so
  // on.
  if (classic) {
    // The items overlap, since outside the window they show only their small pictures.
    item.setPosition({first + 10 + (number - 1) * (item.width() - 20), kHeight - item.height() / 2 + 5});
  } else {
    // The width left over is shared among the gaps, one more than there are numbers, and 2 is
    // added to each. With a panel of 580, end items of 80 and five numbers of 60, that is 120 / 6
    // + 2 = 22.
    const float gap = (width() - m_back->width() - m_six->width() - kNumbers * item.width()) / (kNumbers + 1) + 2;
    item.setPosition({first + gap + (number - 1) * (item.width() + gap), std::trunc(m_six->y()) - 15});
  }
  // The place is kept as the number's home, to which endWindow returns it. Numbers are added in
  // rising order, so number n is found at index n - 1.
  m_numbers.push_back({item, item.position()});
}

customMenuItemSprite* BiddingPanel::numberItem(int number) const {
  return number >= 1 && number <= kNumbers ? m_numbers[number - 1].item.get() : nullptr;
}

void BiddingPanel::setBidOnNumber(int number, playerColor color, bool isOwnBid) {
  customMenuItemSprite* const chosen = numberItem(number);
  if (!chosen || color < playerColor::Blue || color > playerColor::Yellow) return;
  // The colour's earlier bid goes first, so a changed bid moves to the new number and a repeated
  // one is not doubled.
  removeLastBidOfSameColor(color);
  chosen->addBid(color);
  // Sizes change for the local player's bid in an open window. The bids of others just leave their
  // mark.
  if (!m_windowOpen || !isOwnBid) return;
  for (const NumberPlace& place : m_numbers) place.item->run(scaleTo(50ms, place.item.get() == chosen ? 1.2f : 0.8f));
}

void BiddingPanel::removeLastBidOfSameColor(playerColor color) {
  for (const NumberPlace& place : m_numbers) place.item->removeBid(color);
}

void BiddingPanel::removeAllBids() {
  for (const NumberPlace& place : m_numbers) {
    if (place.item) place.item->removeAllBids();
  }
}

Vec2 BiddingPanel::getDicePositionForInGameAnimation(int number) const {
  // A number without an item here gets the place of the six.
  if (const Node* const item = numberItem(number)) return item->worldPosition();
  return m_six ? m_six->position() : Vec2();
}

void BiddingPanel::changeToBettingTimeTexture(double remaining, double windowEnd, double windowStart,
                                              std::function<void()> onEnd, bool animate) {
  // The board empties the strip when its game ends.
  if (!m_six) return;
  // The exchange opens the window and tells whether it was open already. A further call then adds
  // no second banner or timer, but it still restarts the bar and adds its callback.
  if (!std::exchange(m_windowOpen, true)) showWindow(animate);
  if (onEnd) m_onWindowEnd.push_back(std::move(onEnd));
  GameSoundManager::getInstance().playIngameBettingTimerSound(static_cast<float>(remaining));
  // The bar is given the time left and the whole length, which differ if the window has already
  // been running: from 100 to 110 with 4 seconds left, it gets 4 and 10.
  ui::runTimerBar(*m_timer->child<ProgressTimer>(), Seconds(remaining), Seconds(windowEnd - windowStart),
                  [this] { endWindow(); });
}

void BiddingPanel::showWindow(bool animate) {
  m_banner = ui::addSprite(*this, kBanner, {.at = {width() / 2, kHeight - 22}, .anchor = anchor::kTop, .z = -1});
  m_banner->run(forever(ui::scaleSteps({{0.5s, 0.75}, {0.5s, 0.85}})));

  float left = 25;
  for (const auto& [item, home] : m_numbers) {
    // Here left is the near edge of the next item: with widths of 90 the centres come to 70, 170
    // and 270. The height is taken from the home place, not from where the item happens to be.
    item->setPosition({left + item->width() / 2, home.y - kWindowDrop});
    item->setEnabled(true);
    item->run(ui::shake());
    item->run(ui::wobble());
    left += item->width() + 10;
  }
  // Half its width and 100 more to the left: a button 60 wide goes to -130, wholly off the strip.
  slide(*m_back, {-m_back->width() / 2 - kOffStrip, m_back->y()}, animate);
  slide(*m_six, {width() + kOffStrip, m_six->y()}, animate);

  m_glow = ui::addSprite(*this, kTimerGlow, {.at = point(0.5, 0), .anchor = anchor::kBottom, .z = -1});
  m_timer = ui::addSprite(*this, kTimerHolder, {.at = point(0.5, 0), .anchor = anchor::kBottom});
  // Its z keeps the glass above the fill, although the fill is added later.
  ui::addSprite(*m_timer, kTimerGlass, {.at = m_timer->centre(), .z = 10});
  // The bar is looked up by its type when the timer starts, so the holder should have no second
  // ProgressTimer.
  m_timer->add(std::make_unique<ProgressTimer>(kTimerFill, ProgressTimer::Type::kBar), {.at = m_timer->centre()});
}

void BiddingPanel::endWindow() {
  m_banner.remove();
  m_glow.remove();
  // Cleared before the callbacks run, so that one of them may open the next window straight away.
  m_windowOpen = false;
  for (const auto& [item, home] : m_numbers) {
    // This also stops the shaking and wobbling that showWindow started, which would otherwise go
    // on at the home place.
    betting::putBack(*item, home);
    item->setEnabled(false);
  }
  // Their slide off the strip is stopped too, as it may outlast a short window.
  betting::putBack(*m_six, sixHome());
  betting::putBack(*m_back, backHome());
  m_timer.remove();
  // The list is taken out before the calls, so a callback that opens a new window adds to a fresh
  // list and not to the one being walked.
  for (const auto& onEnd : std::exchange(m_onWindowEnd, {})) onEnd();
}

}  // namespace SnakeLadder
