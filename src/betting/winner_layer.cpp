/*
 * Plays the scene as a chain in which the last action of one act starts the next. With a pot
 * winner, onEnter builds the pot act and clearPotAct hands over to startSeatAct; otherwise
 * startSeatAct comes at once. The last holder's sequence then calls startFinale, which parts the
 * winner from the others. m_potAct and m_holders are weak handles, filled while an act is built
 * and read by the step that ends it.
 */
#include "betting/winner_layer.h"

#include <algorithm>
#include <array>

#include "app/app_shell.h"
#include "base/numbers.h"
#include "betting/figures.h"
#include "betting/look.h"
#include "engine/actions.h"
#include "engine/particle_system.h"
#include "game/look.h"
#include "game/seat_colors.h"
#include "services/game_sound_manager.h"
#include "ui/motions.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/widgets.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kOverlay = "Win_Screen/VynLorba_win_overlay.png";
constexpr const char* kGlow = "Win_Screen/VynLorba_win_winglow.png";
constexpr const char* kShine = "Win_Screen/VynLorba_win_winshine.png";
constexpr const char* kAmountPlate = "Win_Screen/VynLorba_win_moneyamount_placeholder.png";
constexpr const char* kConfetti = "ingame_assests/Animations/confetti upper.plist";

constexpr ui::TextStyle kAmountStyle{.size = 50, .color = {255, 255, 207}, .font = ui::font::kHeavy};
constexpr SnakeLadder::playerColor kYellow = SnakeLadder::playerColor::Yellow;
constexpr Seconds kFlight = 0.3s;
constexpr float kFlightScale = 1.5f;

// Grows to 1.2 and settles at 1. The 0.45 seconds in all match the pot's move in createMoneyPot,
// so both end together.
Action overshoot() { return ui::scaleSteps({{0.3s, 1.2}, {0.15s, 1}}); }

Sprite& addPoppingIn(Node& parent, const char* file, Vec2 position, int z) {
  Sprite& sprite = ui::addSprite(parent, file, {.at = position, .scale = 0, .z = z});
  sprite.run(overshoot());
  return sprite;
}

Action vanish() {
  constexpr Seconds kTime = 0.3s;
  return spawn(scaleTo(kTime, 0), fadeOut(kTime));
}

Action flyTo(Vec2 position, float scale) { return spawn(moveTo(kFlight, position), scaleTo(kFlight, scale)); }

// A seat of an unknown colour gets the yellow frame.
const std::string& frameFor(std::string_view colorDigit) {
  return lookOf(SnakeLadder::colorOfSeat(colorDigit).value_or(kYellow)).profile;
}

// From the frame's lower-left corner, a little below it.
void addMoney(Node& holder, const std::string& money) {
  ui::addLabel(holder, money, {.size = 27}, {.at = {3, -6}, .anchor = anchor::kBottomLeft});
}

// The turns are relative and add up to 7 (-10 + 20 - 3), so the crown comes to rest slightly
// tilted.
void addCrown(Node& holder) {
  ui::addSprite(holder, SnakeLadder::picture::kCrown,
                {.at = {-13, holder.height() + 20}, .anchor = anchor::kLeft, .z = 3})
      .run(sequence(rotateBy(0.1s, -10), rotateBy(0.1s, 20), rotateBy(0.1s, -3)));
}

}  // namespace

std::unique_ptr<WinnerLayer> WinnerLayer::createLayer(Seats seats, VYN_Tasks::WinnerInfoReceivedStruct result) {
  return std::make_unique<WinnerLayer>(std::move(seats), std::move(result));
}

WinnerLayer::WinnerLayer(Seats seats, VYN_Tasks::WinnerInfoReceivedStruct result)
    : m_seats(std::move(seats)), m_result(std::move(result)) {}

void WinnerLayer::onEnter() {
  swallowTouches();
  createOverlay();
  if (m_result.pot_winner.empty()) return run(call([this] { startSeatAct(); }));
  createWinnerProfilePic();
  createMoneyHolder();
  createMoneyPot();
}

void WinnerLayer::createOverlay() { ui::addBackground(*this, kOverlay); }

void WinnerLayer::createWinnerProfilePic() {
  m_potAct.emplace_back(addPoppingIn(*this, kGlow, point(0.5, 0.8), 2));
  Sprite& frame = addPoppingIn(*this, ui::picture::kPortraitPlate, point(0.5, 0.8), 5);
  Sprite& plate = ui::addSprite(frame, ui::picture::kPortraitFrame, {.at = frame.centre(), .z = 1});
  ui::RoundAvatar::addTo(plate, 77, 170).show(AppShell::getDelegate()->getSpriteForId(m_result.pot_winner));
  m_potAct.emplace_back(frame);
}

// Shows the pot winner's earlier winnings at first. m_amount must be set here before the callback
// in createMoneyPot replaces the text.
void WinnerLayer::createMoneyHolder() {
  Sprite& plate = addPoppingIn(*this, kAmountPlate, point(0.5, 0.65), 6);
  m_amount = ui::addLabel(plate, betting::shortChips(m_result.oldmoneywon_by_pot_winner), kAmountStyle,
                          {.at = plate.centre()});
  m_potAct.emplace_back(plate);
}

void WinnerLayer::createMoneyPot() {
  Sprite& pot = ui::addSprite(*this, SnakeLadder::picture::kWinnersPot,
                              {.at = {width() / 2, 58}, .anchor = anchor::kBottom, .scale = 0.5f});
  pot.add(std::make_unique<ParticleSystem>(SnakeLadder::picture::kWinnerParticles), {.at = pot.point(0.5, 1)});
  pot.run(spawn(moveTo(0.45s, point(0.5, 0.3)), overshoot()));
  // Each swing returns with rotateTo 0, so no error builds up over the repeats. One rattle takes
  // 0.36 seconds and five take 1.8; after the 0.4 second delay, the amount changes at 2.2 seconds
  // and the act is cleared at 3.2.
  const Action rattle = sequence(rotateBy(90ms, 8), rotateTo(90ms, 0), rotateBy(90ms, -8), rotateTo(90ms, 0));
  pot.run(sequence(delay(0.4s), repeat(rattle, 5), call([this] { m_amount->setString(grownPotAmount()); }), delay(1s),
                   call([this, &pot] { clearPotAct(pot); })));
}

// Every piece shrinks away and fades, and stays so; the pot's own fade hands over to the seats.
void WinnerLayer::clearPotAct(Node& pot) {
  for (const Weak<>& node : m_potAct) node->run(vanish());
  pot.run(sequence(vanish(), call([this] { startSeatAct(); })));
}

// Old winnings plus the pot: 500 and 200 make 700 before shortening. The sum stops at the integer
// limit instead of wrapping round. The pot act and the pot winner's holder both use it, so they
// show the same figure.
std::string WinnerLayer::grownPotAmount() const {
  return betting::shortChips(
      base::saturatingAdd(base::toInt64(m_result.oldmoneywon_by_pot_winner), base::toInt64(m_result.potmoneyadd)));
}

void WinnerLayer::startSeatAct() {
  const int count = static_cast<int>(m_seats.size());
  // All holders are created in one pass, so m_holders is complete before the finale reads it. With
  // no seats the loop does nothing and no finale follows.
  for (int index = 0; index < count; ++index) setPlayerProfile(index, index == count - 1);
}

// Two rest at the left of the bottom row and two at its right, as they do on the board.
Vec2 WinnerLayer::getAxisForPlayerProfileHolders(int position) {
  // Centres in frame widths from the left edge, so position 3 lies at 4.6 widths. A position above
  // 4 shares the fourth place; 0 would index outside the array.
  constexpr std::array kFrameWidths{0.7, 1.7, 4.6, 5.6};
  const Size frame = pictureSize(lookOf(kYellow).profile);
  const double widths = kFrameWidths[std::min<std::size_t>(position, kFrameWidths.size()) - 1];
  return {widths * frame.width, frame.height / 2 + 15};
}

void WinnerLayer::setPlayerProfile(int index, bool isLast) {
  const VYN_Tasks::PlayerInfoStruct& seat = m_seats[index];
  Sprite& holder =
      ui::addSprite(*this, frameFor(seat.playercolor), {.at = getAxisForPlayerProfileHolders(index + 1), .z = 5});
  // startFinale compares this name with the winner's id.
  holder.setName(seat.playerid);
  Sprite& plate = ui::addSprite(holder, SnakeLadder::picture::kAvatarHolder, {.at = holder.centre()});
  SnakeLadder::addAvatar(plate, seat.playerid);
  // The test for an empty id keeps a seat without an id from passing as the pot winner.
  const bool wonPot = !m_result.pot_winner.empty() && m_result.pot_winner == seat.playerid;
  addMoney(holder, wonPot ? grownPotAmount() : betting::shortChips(seat.money_left));
  m_holders.emplace_back(holder);

  const auto throwConfetti = [this] { add(std::make_unique<ParticleSystem>(kConfetti), {.at = point(0.5, 1)}); };
  // Leaves equal gaps between the holders and at both ends: two players stand at 1/3 and 2/3 of
  // the width.
  const float pitch = width() / (m_seats.size() + 1);
  // Each holder takes the same 0.7 seconds, so the others have landed too when the last one calls
  // startFinale.
  holder.run(sequence(flyTo({(index + 1) * pitch, height() / 2}, kFlightScale), call(throwConfetti), delay(0.4s),
                      isLast ? call([this] { startFinale(); }) : Action()));
}

void WinnerLayer::startFinale() {
  int position = 0;
  for (const Weak<>& holder : m_holders) {
    const Vec2 restingPlace = getAxisForPlayerProfileHolders(++position);
    if (holder->name() == m_result.winner) {
      celebrate(*holder);
    } else {
      // The wait equals the winner's three pulses of 0.4 seconds, so the others leave as the
      // pulsing ends.
      holder->run(sequence(delay(1.2s), flyTo(restingPlace, 1)));
    }
  }
}

void WinnerLayer::celebrate(Node& holder) {
  ui::addSprite(holder, kShine, {.at = holder.centre(), .scale = 0.5f, .z = -1}).run(ui::spin(20, 1s));
  GameSoundManager::getInstance().stopBackgroundMusic();
  GameSoundManager::getInstance().playIngameWinSound();
  // The sequence runs on the holder itself, so the captured reference is used while that node
  // exists. The crown goes on before the flight to the centre and is carried along.
  const auto crown = [this, &holder] {
    addCrown(holder);
    createWinnerSprite();
  };
  holder.run(
      sequence(repeat(ui::scaleSteps({{0.2s, 2}, {0.2s, 1.5}}), 3), delay(0.1s), call(crown), flyTo(centre(), 3)));
}

void WinnerLayer::createWinnerSprite() {
  const Action unfold =
      sequence(delay(0.5s), spawn(sequence(scaleTo(0.3s, 1.8, 1.5), scaleTo(0.15s, 1.6, 1.3)), fadeIn(0.5s)));
  const Vec2 at = point(0.5, 0.82);
  ui::addSprite(*this, kShine, {.at = at, .z = 3}).run(unfold);
  // Opacity 0 keeps the text hidden through the half-second delay, until the fade begins.
  ui::addSprite(*this, betting::picture::kWinnerText, {.at = at, .opacity = 0, .z = 4}).run(unfold);
}
