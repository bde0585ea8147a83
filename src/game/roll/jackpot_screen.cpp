/*
 * Runs a timed show over the table: the constructor sets three timers, at 0.2, 0.4 and 0.6 s,
 * which bring the sign, then the large stars, winners and pot, then the small stars and dice. The
 * winners' money and the pot's are changed by steps inside their own sprites' sequences, and the
 * pot's sequence is the one that closes the screen.
 */
#include "game/roll/jackpot_screen.h"

#include "base/numbers.h"
#include "engine/actions.h"
#include "game/board/dice_frames.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/look.h"
#include "game/table_access.h"
#include "services/game_sound_manager.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kOverlay = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_bg_overlay.png";
constexpr const char* kFastShine = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_shine1.png";
constexpr const char* kSlowShine = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_shine2.png";
constexpr const char* kSign = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_placeholder.png";
constexpr const char* kTitle = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_text.png";
constexpr const char* kLargeStar = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_star_large.png";
constexpr const char* kSmallStar = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_star_small.png";
constexpr const char* kMoneyPlate = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_amount_placeholder.png";
constexpr Lights kSignLights{.timer = "jackpotScheduler",
                             .on = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_light_on.png",
                             .off = "ingame_assests/Jackpot_screen/VynLorba_Jackpot_light_off.png",
                             .period = 0.35s};

constexpr float kSignHeight = 0.7f;  // As a fraction of the screen.
// The winners grow to this; four side by side, a little less.
constexpr float kWinnerScale = 2;
constexpr float kFourWinnersScale = 1.5f;

// Each stage of the opening takes this long.
constexpr Seconds kBeat = 0.2s;

// Seven points along the sign's top, and seven along its bottom.
std::vector<Vec2> signLights(Size sign) {
  constexpr Vec2 kOffset{15, 10};
  std::vector<Vec2> points;
  // On a sign 800 wide the columns lie at 115, 215 and so on to 715, the offset of 15 included.
  // Each column gives its bottom point first, then the top one, so neighbours in the list
  // alternate.
  for (int eighth = 1; eighth <= 7; ++eighth) {
    for (const float y : {15.f, sign.height - 15})
      points.push_back(kOffset + Vec2{std::trunc(sign.width * eighth / 8), y});
  }
  return points;
}

}  // namespace

void JackpotScreen::animationFuncShowJackpot(Stage& stage, Seats& seats, VYN_Tasks::JackpotTransaction jackpot,
                                             Done done) {
  stage.layer().add(std::make_unique<JackpotScreen>(stage, seats, std::move(jackpot), std::move(done)));
}

JackpotScreen::JackpotScreen(Stage& stage, Seats& seats, VYN_Tasks::JackpotTransaction jackpot, Done done)
    : m_stage(stage), m_seats(seats), m_jackpot(std::move(jackpot)), m_done(std::move(done)) {
  ui::addBackground(*this, kOverlay, {.opacity = 0}).run(fadeIn(kBeat));
  after(*this, kBeat, [this] { showSign(); });
  after(*this, 2 * kBeat, [this] {
    showStars(kLargeStar, {0.33, 0.8}, {0.66, 0.8}, {0.2, 0.9});
    showWinners();
    showPot();
  });
  after(*this, 3 * kBeat, [this] {
    showStars(kSmallStar, {0.2, 0.8}, {0.8, 0.8}, {0.1, 0.85});
    showDiceRow();
  });
}

void JackpotScreen::showSign() {
  GameSoundManager::getInstance().playIngameJackpotSound();
  for (const auto& [file, turn] : {std::pair{kFastShine, ui::spin(30, 4s)}, std::pair{kSlowShine, ui::spin(-30, 6s)}}) {
    Sprite& shine = ui::addSprite(*this, file, {.at = centre(), .opacity = 0});
    // Two actions run side by side, so the shine is already turning while it fades in.
    shine.run(fadeIn(kBeat));
    shine.run(turn);
  }

  // One action serves both pictures: the sign grows from 0.2 to full size, and the title shrinks
  // to it from 1.5.
  const Action settle = spawn(fadeIn(kBeat), scaleTo(kBeat, 1));
  Sprite& sign = ui::addSprite(*this, kSign, {.at = point(0.5, kSignHeight), .scale = 0.2, .opacity = 0});
  // The lights are children of the sign and grow with it, so their points are measured at its full
  // size.
  addBlinkingLights(sign, kSignLights, signLights(sign.size()));
  sign.run(settle);
  ui::addSprite(*this, kTitle, {.at = point(0.5, kSignHeight), .scale = 1.5, .opacity = 0}).run(settle);
}

// A mirrored pair. Points are fractions of the screen.
void JackpotScreen::showStars(const char* file, Vec2 leftFrom, Vec2 rightFrom, Vec2 leftTo) {
  ui::addSprite(*this, file, {.at = point(leftFrom.x, leftFrom.y)}).run(moveTo(kBeat, point(leftTo.x, leftTo.y)));
  Sprite& right = ui::addSprite(*this, file, {.at = point(rightFrom.x, rightFrom.y)});
  right.setFlippedX(true);
  // The end point is mirrored, 0.2 becoming 0.8, while both start points are given.
  right.run(moveTo(kBeat, point(1 - leftTo.x, leftTo.y)));
}

void JackpotScreen::showDiceRow() {
  constexpr std::array kColumns = {0.33, 0.5, 0.67};
  // Its length, the pause of 0.07 s included, is also the wait between dice.
  const Action appear = sequence(scaleTo(0.1s, 1), getBobbleEffect(), delay(0.07s));
  const std::string& numbers = m_jackpot.previousNumbers;
  // At most the first three characters are used, and a shorter string leaves columns empty.
  for (std::size_t index = 0; index < std::min(numbers.size(), kColumns.size()); ++index) {
    const int value = numbers[index] - '0';
    // Skipping keeps the index, so a bad second character leaves the middle column empty and the
    // third die still waits two turns.
    if (!isDiceValue(value)) continue;
    ui::addSprite(*this, "ingame_assests/VynLorba_ingame_dice" + std::to_string(value) + ".png",
                  {.at = point(kColumns[index], 0.85), .scale = 0})
        .run(sequence(delay(index * appear.duration()), appear));
  }
}

void JackpotScreen::showWinners() {
  const std::size_t count = m_jackpot.winners.size();
  // Two winners on a width of 1200 stand at 400 and 800. The count includes winners not found at
  // the table, whose places stay empty.
  const float apart = width() / static_cast<float>(count + 1);
  const float scale = count == kPlayerColors.size() ? kFourWinnersScale : kWinnerScale;
  for (std::size_t index = 0; index < count; ++index) {
    Player* const winner = m_seats.find(m_jackpot.winners[index]);
    if (winner) showWinner(*winner, apart * static_cast<float>(index + 1), scale);
  }
}

void JackpotScreen::showWinner(Player& winner, float x, float scale) {
  Sprite& frame =
      ui::addSprite(*this, lookOf(winner.getColor()).profile, {.at = {x, height() / 2}, .scale = 0.2, .z = 5});
  addAvatar(ui::addSprite(frame, picture::kAvatarHolder, {.at = frame.centre()}), winner.getPlayerInfo().id);
  Sprite& plate = ui::addSprite(frame, kMoneyPlate, {.at = {frame.width() / 2, 30}, .anchor = anchor::kTop});
  // The plate is scaled to the frame's width, and its label along with it.
  plate.setScale(frame.width() / plate.width());
  Label& money =
      ui::addLabel(plate, shortChips(winner.getPlayerInfo().money), {.size = 35}, {.at = plate.centre() + Vec2{0, 5}});

  // The label shows the old balance until this runs, 2.1 s after the frame appears. The player is
  // held weakly and may be gone by then.
  const auto pay = [&money, winner = Weak(winner), gain = base::toInt64(m_jackpot.playerAdd)] {
    if (!winner) return;
    winner->addMoney(gain);
    money.setString(shortChips(winner->getPlayerInfo().money));
  };
  frame.run(sequence(scaleTo(0.3s, scale), delay(1.8s), call(pay)));
}

void JackpotScreen::showPot() {
  Sprite& pot =
      ui::addSprite(*this, picture::kWinnersPot, {.at = {width() / 2, 58}, .anchor = anchor::kBottom, .scale = 0.5});
  ParticleSystem& shower = addBurst(pot, picture::kWinnerParticles, {.at = pot.point(0.5, 1)});

  // Each swing returns to an absolute 0, so repeats cannot build up a tilt. One round takes 4 x
  // 0.09 = 0.36 s.
  const Action rock = sequence(rotateBy(0.09s, 8), rotateTo(0.09s, 0), rotateBy(0.09s, -8), rotateTo(0.09s, 0));
  const auto emptyPot = [this, shower = Weak(shower)] {
    // The table's own pot is changed here, before the fade uncovers it.
    m_stage.pot().SubtractAmountInpot(base::toInt64(m_jackpot.potSub));
    if (shower) shower->stop();
    run(sequence(delay(1s), fadeAllOut(1s), call([this] {
                   removeFromParent();
                   m_done();
                 })));
  };
  // Growing, pausing and five rounds take 0.45 + 0.4 + 1.8 = 2.65 s. The winners, started in the
  // same timer call, are paid at 2.1 s, so the pot empties after them.
  pot.run(sequence(ui::scaleSteps({{0.3s, 1.2}, {0.15s, 1}}), delay(0.4s), repeat(rock, 5), call(emptyPot)));
}

}  // namespace SnakeLadder
