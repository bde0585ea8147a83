/*
 * Builds the overlay for one turn and carries it from waiting for a roll to showing the result.
 * The constructor sets up the time bar, the avatar and either a dice button or a still dice. A tap
 * takes away the waiting parts, tells the app delegate and starts the dice rolling. animateDice
 * ends that state, stores the callback and schedules the reveal and the fade on the panel itself,
 * so they do not outlive it. The fade and an early close both end in close(), which runs the
 * callback.
 */
#include "game/board/turn_panel.h"

#include "app/app_shell.h"
#include "engine/actions.h"
#include "game/board/dice_frames.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/countdown.h"
#include "ui/motions.h"
#include "ui/round_avatar.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;
using VYN_Tasks::TurnReceivedStruct;

namespace {

constexpr Seconds kSettleTime = 1s;
constexpr Seconds kRevealTime = 1s / 3.0;
constexpr Seconds kNumberTime = 5s / 6.0;
constexpr Seconds kFadeTime = 5s / 12.0;
// Also the length of kFan in showSixes. Raising it without adding places there would put the extra
// dice at offset {0, 0}.
constexpr int kSixesInARow = 3;
constexpr int kHolderTag = 21;
constexpr int kHintTag = 5;
constexpr int kDiceButtonTag = 6;

}  // namespace

// --- Waiting for the roll

TurnPanel::TurnPanel(Node& layer, const TurnReceivedStruct& turn, bool animate)
    : Sprite(picture::kOverlay),
      m_layer(layer),
      m_playerId(turn.player),
      m_holder(ui::addSprite(*this, picture::kDiceHolder, {.at = centre() + Vec2{10, 7}, .tag = kHolderTag})) {
  addTimer(turn, animate);
  constexpr const char* kFrame = "Dice_Screen/VynLorba_ingame_diceprofile_placeholder.png";
  Sprite& frame = ui::addSprite(m_holder, kFrame, {.at = m_holder.point(1, 1) - Vec2{20, 30}});
  ui::addSprite(frame, kFrame, {.at = frame.centre()});
  m_avatar = &ui::RoundAvatar::addTo(frame, 51, 135);
  reloadAvatar();

  // For the local player the button stands in for the dice. m_dice is then first created by a tap,
  // or by animateDice if the roll arrives without one.
  const bool isMine = isLocalPlayer(m_playerId);
  if (isMine) {
    addDiceButton();
  } else {
    addDice();
  }
  m_hint = ui::addSprite(m_holder, isMine ? picture::kTapText : picture::kWaitingText,
                         {.at = m_holder.centre(), .z = 1, .tag = kHintTag});
}

void TurnPanel::reloadAvatar() { m_avatar->show(avatarOf(m_playerId)); }

// Nothing happens when the bar is empty: the server rolls for the player, or sends them away.
void TurnPanel::addTimer(const TurnReceivedStruct& turn, bool animate) {
  Sprite& holder = ui::addSprite(m_holder, picture::kTurnBarBack, {.at = m_holder.centre(), .z = -1});
  holder.run(moveBy(animate ? 0.2s : 0s, {0, -100}));
  m_timerBar = &holder.add(std::make_unique<ProgressTimer>(picture::kTurnBarFill, ProgressTimer::Type::kBar),
                           {.at = holder.centre() + Vec2{-6, 10}});
  // Takes both the time left and the turn's full length, which differ when a turn is resumed
  // halfway through.
  ui::runTimerBar(*m_timerBar, timeUntil(turn.turnEnd), Seconds(turn.turnEnd - turn.turnStart));
}

void TurnPanel::addDiceButton() {
  m_diceButton = ui::addButton(m_holder, picture::kStillDice, "", [this] { onDiceClicked(); },
                               {.at = m_holder.centre() - Vec2{15, 10}, .scale = kDiceScale, .tag = kDiceButtonTag});
  m_diceButton->run(ui::shake());
  m_diceButton->run(ui::wobble());
}

Sprite& TurnPanel::addDice() {
  if (!m_dice) m_dice = ui::addSprite(m_holder, picture::kStillDice, {.at = m_holder.centre(), .scale = kDiceScale});
  return *m_dice;
}

void TurnPanel::onDiceClicked() {
  // Comes first so that the button is gone before the roll is sent. The dice then rolls without
  // waiting for an answer, until animateDice stops it.
  stopWaiting();
  AppShell::getDelegate()->sendDiceClicked();
  startDiceRollingAnimation();
}

void TurnPanel::startDiceRollingAnimation() { addDice().run(rollingDice()); }

// Runs twice when the local player taps: once from the tap and again from animateDice. On another
// player's turn m_diceButton was never set.
void TurnPanel::stopWaiting() {
  m_timerBar->stopAllActions();
  m_diceButton.remove();
  m_hint.remove();
}

// --- The dice face

void TurnPanel::animateDice(int value, int sixCount, Done onClosed) {
  // From here until close(), isShowingFace() is true, and Turns::showRoll uses that to tell a busy
  // panel from a free one.
  m_onClosed = std::move(onClosed);
  stopWaiting();
  addDice().stopAllActions();
  // With a value that is no dice face the dice stays still and no number appears, but the closing
  // below is still scheduled, so the callback is not lost.
  if (isDiceValue(value)) {
    m_dice->run(settlingDice(value));
    after(*this, kSettleTime, [this, value] { revealNumber(value); });
  }
  if (value == kSix) showSixes(sixCount);

  const bool isThirdSix = value == kSix && sixCount == kSixesInARow;
  // The face ends after 1 + 1/3 + 5/6 s, about 2.17 s, and the fade in endFace adds 5/12 s, so
  // onClosed comes about 2.58 s after the roll is shown.
  after(*this, kSettleTime + kRevealTime + kNumberTime, [this, isThirdSix] { endFace(isThirdSix); });
}

void TurnPanel::revealNumber(int value) {
  // An empty node that turns about the holder's centre. The burst hangs half a holder's height
  // below it and is carried round in one full circle.
  Node& orbit = ui::addNode(m_holder, {.at = m_holder.centre()});
  orbit.run(rotateBy(kNumberTime, -360));
  addBurst(orbit, "ingame_assests/Animations/DiceNumberDiceHolderRotating.plist", {.at = {0, -m_holder.height() / 2}});
  addBurst(m_holder, "ingame_assests/Animations/DiceNumberDiceHolderBack.plist", {.at = m_holder.centre()});

  Sprite& number = ui::addSprite(*this, picture::kStillDice, {.at = centre(), .opacity = 20});
  number.setScale(m_layer.width() / number.width());
  number.run(spawn(turningNumber(value), scaleTo(kRevealTime, 1.32), fadeIn(kRevealTime)));
}

// Three small dice fan out below the big one; those of the earlier sixes are crossed, and this one's is stamped.
void TurnPanel::showSixes(int count) {
  constexpr const char* kCross = "ingame_assests/threeTime6DiceCross.png";
  constexpr struct {
    Vec2 fromBottom;
    float rotation;
  } kFan[kSixesInARow] = {{{-115, -50}, 20}, {{0, -85}, 0}, {{115, -50}, -20}};

  // Index of the six just rolled: a count of 2 gives 1, a count of 3 gives 2. A count of 1, or one
  // outside the range, gives 0, so no earlier six is crossed.
  const int current = count > 1 && count <= kSixesInARow ? count - 1 : 0;
  for (int index = 0; const auto& [fromBottom, rotation] : kFan) {
    Sprite& six = ui::addSprite(m_holder, "ingame_assests/threeTime6Dice.png",
                                {.at = m_holder.centre(), .scale = 0.2, .rotation = rotation});
    m_sixes.push_back(&six);
    six.run(moveAndScale(kRevealTime, m_holder.point(0.5, 0) + fromBottom, 1));
    if (index < current) ui::addSprite(six, kCross, {.at = six.centre()});
    // The index goes up for every dice, but only the current one gets past this line. Its cross
    // waits hidden for 2/3 s, then shrinks from double size onto the dice; later dice stay
    // uncrossed.
    if (index++ != current) continue;
    ui::addSprite(six, kCross, {.at = six.centre(), .scale = 2, .visible = false})
        .run(sequence(delay(2 * kRevealTime), show(), scaleTo(kFadeTime, 1)));
  }
}

void TurnPanel::endFace(bool isThirdSix) {
  if (isThirdSix) {
    for (Node* const six : m_sixes) six->run(moveBy(kFadeTime, {0, m_holder.height() / 2 + 50}));
    // Belongs to the game layer because it outlasts the panel: it runs for 5/12 + 1.5 s, while the
    // panel closes after 5/12 s.
    ui::addSprite(m_layer, "ingame_assests/threeTimes6Oops.png", {.at = m_layer.centre(), .opacity = 0})
        .run(sequence(delay(kFadeTime), fadeIn(0.5s), delay(0.5s), fadeOut(0.5s), removeSelf()));
  }
  run(sequence(fadeAllOut(kFadeTime), call([this] { close(); })));
}

void TurnPanel::close() {
  removeFromParent();
  // The member is emptied before the call. A panel that never showed a roll has no callback, and
  // then nothing is called.
  if (const Done onClosed = std::exchange(m_onClosed, nullptr)) onClosed();
}

}  // namespace SnakeLadder
