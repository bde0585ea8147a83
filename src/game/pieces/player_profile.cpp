/*
 * Builds a player's button from layered pictures and texts and updates them as the game goes on.
 * The avatar, money, arrow and change label are made in the constructor and reached through plain
 * pointers, while the crown, chat button, bubble and timer ring may be absent and are held weakly.
 * The turn's motions share one tag and move the whole profile, so stopping them also has to put it
 * back at m_home.
 */
#include "game/pieces/player_profile.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "engine/actions.h"
#include "engine/progress_timer.h"
#include "game/effects.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kArrowUp = "ingame_assests/VynLorba_ingame_profilepic_increase_amount_arrow.png";
constexpr const char* kArrowDown = "ingame_assests/VynLorba_sessionstats_decrease_amount_arrow.png";
constexpr Color kGainColor{48, 138, 1};
constexpr int kTurnPulse = 70;
// These three lie 0.01 apart, which fixes the order among the texts and the arrow where they
// overlap.
constexpr float kMoneyDepth = -9.7f;
constexpr float kArrowDepth = -9.69f;
constexpr float kChangeDepth = -9.68f;

Label& addMoneyLabel(Node& face, const std::string& text, const ui::TextStyle& style) {
  return ui::addLabel(face, text, style, {.at = {3, -6}, .anchor = anchor::kBottomLeft});
}

Sprite& addArrow(Node& face, SpriteFrame picture) {
  return face.add(std::make_unique<Sprite>(std::move(picture)),
                  {.at = {4, face.height() - 6}, .anchor = anchor::kTopLeft});
}

Label& addChangeLabel(Node& face, const Node& arrow, const std::string& text, Color color) {
  return ui::addLabel(face, text, {.size = 30, .color = color},
                      {.at = {arrow.width() + 3, arrow.y() + 4}, .anchor = anchor::kTopLeft});
}

void openCard(const std::string& playerId) {
  AppShell::getDelegate()->showInfoDialog("gameplay");
  AppShell::getPlayerInfo(playerId);
}

}  // namespace

Vec2 PlayerProfile::getAxisForPlayerProfileHolders(playerColor color) {
  // Yellow's picture sets the slot width for every colour, which keeps the slots evenly spaced: at
  // a width of 100, slot 2 has its middle at 250.
  const Size slot = pictureSize(lookOf(playerColor::Yellow).profile);
  return slot.centre() + Vec2{lookOf(color).slot * slot.width, 20};
}

PlayerProfile::PlayerProfile(const std::string& playerId, playerColor color)
    : MenuItem(std::make_unique<Sprite>(lookOf(color).profile),
               std::make_unique<Sprite>(ui::pressedTwin(lookOf(color).profile)), [playerId] { openCard(playerId); }),
      m_look(lookOf(color)),
      m_home(getAxisForPlayerProfileHolders(color)) {
  // The node's name holds the player's id, from which reloadAvatar makes the picture again.
  setName(playerId);
  setPosition(m_home);
  m_avatarHolder = &ui::addSprite(*this, picture::kAvatarHolder, {.at = centre()});
  m_avatar = &addAvatar(*m_avatarHolder, playerId);
  m_money = &addMoneyLabel(*this, "", {.size = 30, .color = color::kYellow});
  m_arrow = &addArrow(*this, SpriteFrame::load(kArrowUp));
  // The label is placed by the arrow's width and height, so the arrow has to exist first.
  m_change = &addChangeLabel(*this, *m_arrow, "", kGainColor);
  // This has to come before the single depths below, which it would otherwise overwrite.
  setGlobalZOrderRecursive(*this, depth::kBottomStrip);
  // The pictures of the button with the strip, the frame and the avatar over them, and the texts and the arrow over
  // those.
  for (Node* const face : {normalFace(), pressedFace()}) face->setGlobalZ(depth::kBottomStrip);
  m_money->setGlobalZ(kMoneyDepth);
  m_arrow->setGlobalZ(kArrowDepth);
  m_change->setGlobalZ(kChangeDepth);
}

void PlayerProfile::showMoney(std::int64_t money) { m_money->setString(shortChips(money)); }

void PlayerProfile::updateMoneyUpDownLabelValue(std::int64_t money, std::int64_t startMoney) {
  const bool isUp = money >= startMoney;
  m_arrow->setFrame(SpriteFrame::load(isUp ? kArrowUp : kArrowDown));
  m_change->setColor(isUp ? kGainColor : color::kRed);
  // The smaller is taken from the larger, so the text has no minus sign: 300 left of 500 shows
  // 200, and the arrow and the colour tell the direction. No change counts as up, with 0.
  m_change->setString(shortChips(base::saturatingSubtract(std::max(money, startMoney), std::min(money, startMoney))));
}

void PlayerProfile::reloadAvatar() {
  m_avatar->removeFromParent();
  m_avatar = &addAvatar(*m_avatarHolder, name());
}

// --- Chat

void PlayerProfile::setPlayerProfileChatBtn(Handler onPressed) {
  m_chatButton = ui::addButton(*this, picture::kChatButton, std::move(onPressed),
                               {.at = {width(), height() + 15}, .visible = false, .z = 1});
  // The button may be made while the frame is already pushed down, so the remembered state is
  // applied to it again; showCrown does the same for a new crown.
  setUnderFrame(m_underFrame);
}

void PlayerProfile::showChatMessage(const std::string& text) {
  m_chatBubble.remove();
  NinePatch& bubble = add(std::make_unique<NinePatch>(m_look.chatBubble),
                          {.at = {width() / 2, height() + 14}, .anchor = anchor::kBottom});
  m_chatBubble = bubble;
  Label& label =
      ui::addLabel(bubble, text, {.size = 22, .align = HAlign::kCentre, .width = bubble.width() - 9, .lineSpacing = 3});
  // The text is wrapped to the picture's width first, and its height then decides the bubble's. A
  // picture 200 wide wraps at 191 and grows to 205, and a text 40 high makes it 58 high. The label
  // is centred only after that, as the resizing moves the centre.
  bubble.setSize({bubble.width() + 5, label.height() + 18});
  label.setPosition(bubble.centre() - Vec2{1, 0});
  ui::addSprite(bubble, m_look.chatTail, {.at = {bubble.width(), 7}, .anchor = anchor::kTopRight})
      .setFlippedX(!isOnLeftSideOfLorba());
  bubble.run(sequence(delay(2.5s), removeSelf()));
}

void PlayerProfile::hideChatMessage() {
  if (m_chatBubble) m_chatBubble->setVisible(false);
}

// --- The crown

void PlayerProfile::showCrown(bool animate) {
  removeCrown();
  const Vec2 rest{-18, height() + 25};
  m_crown = ui::addSprite(*this, picture::kCrown, {.at = rest, .anchor = anchor::kLeft});
  setUnderFrame(m_underFrame);
  if (!animate) return;

  constexpr Seconds kDrop = 0.45s;
  m_crown->apply({.at = {0, height() + 50}, .opacity = 120});
  m_crown->run(spawn(fadeIn(0.1s), moveTo(kDrop, rest)));
  // The first bounce takes 0.3 s, but the delay stretches this step to the 0.45 s of the drop, so
  // the second round of bounces starts as the crown lands.
  run(sequence(spawn(ui::scaleSteps({{0.2s, 1.15}, {0.1s, 1}}), delay(kDrop)),
               ui::scaleSteps({{0.2s, 1.12}, {0.05s, 1}, {0.15s, 1.11}, {0.1s, 1}})));
}

void PlayerProfile::setUnderFrame(bool under) {
  m_underFrame = under;
  if (m_crown) m_crown->setGlobalZ(under ? depth::kUnderFrame : 0);
  if (m_chatButton) setGlobalZOrderRecursive(*m_chatButton, under ? depth::kChatUnderFrame : depth::kProfileButtons);
}

// --- The turn

void PlayerProfile::animatePlayerProfileOnTurn() {
  // Without this, a second call would stack another set of motions on the first.
  stopAnimatingPlayerProfileOnTurn();
  run(forever(ui::scaleSteps({{1s, 1.1}, {0.8s, 1}})), kTurnPulse);
  run(ui::shake(), kTurnPulse);
  run(ui::wobble(), kTurnPulse);
}

void PlayerProfile::stopAnimatingPlayerProfileOnTurn(bool stopAll) {
  // The crown's bounce runs without the tag, so it goes on unless stopAll is set.
  stopAll ? stopAllActions() : stopActions(kTurnPulse);
  // Motions cut off halfway leave the profile enlarged, turned or out of place, so its resting
  // state is set by hand.
  apply({.at = m_home, .scale = 1, .rotation = 0});
}

void PlayerProfile::startTurnTimer(float remaining, double turnEnd, double turnStart) {
  stopTurnTimer();
  ProgressTimer& ring =
      m_avatarHolder->add(std::make_unique<ProgressTimer>(m_look.timerRing, ProgressTimer::Type::kRadial),
                          {.at = m_avatarHolder->centre()});
  m_timerRing = ring;
  ring.stretchTo(m_avatarHolder->size());
  ring.setPercentage(100);
  // A turn whose end is not after its start would divide by zero or give a negative length, so the
  // share is 0 then and the ring runs down fully.
  const double share = turnEnd > turnStart ? 1 - remaining / (turnEnd - turnStart) : 0;
  ring.run(sequence(progressTo(Seconds(remaining), static_cast<float>(100 * share)), removeSelf()));
}

std::unique_ptr<Sprite> PlayerProfile::copyPlayerProfileForGotiPeetnaAnimation() const {
  auto copy = std::make_unique<Sprite>(m_look.profile);
  Sprite& holder = ui::addSprite(*copy, picture::kAvatarHolder, {.at = copy->centre()});
  holder.add(std::make_unique<Sprite>(m_avatar->texture()), {.at = holder.centre()}).stretchTo(holder.size());
  addMoneyLabel(*copy, m_money->text(), {.size = 27});
  // The arrow is added to the copy first, because the label is placed beside it. Text, colour and
  // frame are read from the live profile, so later changes there do not show in the copy.
  addChangeLabel(*copy, addArrow(*copy, m_arrow->frame()), m_change->text(), m_change->color());
  return copy;
}

}  // namespace SnakeLadder
