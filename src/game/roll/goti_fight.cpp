/*
 * Stages a fight as a chain of timed steps: begin() hides the real profiles and sends copies to
 * the overlay, punch() throws one jab per coin, flyHome() sends the copies back, and finish()
 * restores the profiles and shows the gain and the losses. Each step starts the next through a
 * timer or the last coin's arrival. The node sits in the layer for the whole fight, owns the
 * copies and holds the caller's callback until the end.
 */
#include "game/roll/goti_fight.h"

#include "base/numbers.h"
#include "engine/actions.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/look.h"
#include "game/roll/coin_flight.h"
#include "game/roll/money_step.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

constexpr Seconds kFlightTime = 0.8s;
constexpr Seconds kJab = 1s / 15.0;
constexpr int kCopiesZ = 1;

// How high on the overlay a loser stands, as a fraction of it.
double loserHeight(std::size_t index, std::size_t count) {
  // Two losers stand at 0.35 and 0.6, three at 0.3, 0.5 and 0.7.
  switch (count) {
    case 1:
      return 0.5;
    case 2:
      return 0.35 + 0.25 * index;
    case 3:
      return 0.3 + 0.2 * index;
    default:
      return 0.2 * index;
  }
}

}  // namespace

void GotiFight::animationFuncGotiPeetnaTransactMoney(Stage& stage, Seats& seats, Player* winner,
                                                     const VYN_Tasks::GotiPeetnaTransaction& detail, Done done) {
  const std::int64_t gain = base::toInt64(detail.winnerAdd);
  const std::int64_t loss = base::toInt64(detail.loserSub);
  const std::vector<Player*> losers = seats.findAll(detail.losers);
  if (winner && !losers.empty()) {
    // The copies lie over the coins and the particles of the fight.
    return stage.layer()
        .add(std::make_unique<GotiFight>(stage, gain, loss, std::move(done)), {.z = kCopiesZ})
        .begin(*winner, losers);
  }
  if (winner) winner->addMoney(gain);
  for (Player* const loser : losers) loser->subtractMoney(loss);
  done();
}

void GotiFight::begin(Player& winner, std::span<Player* const> losers) {
  m_overlay = &ui::addSprite(m_stage.frame(), picture::kOverlay, {.at = m_stage.frame().centre()});
  // With one loser a copy gets a third of the overlay's height, with three a fifth.
  const float height = m_overlay->height() / (losers.size() + 2);
  m_winner = callUp(winner, {0.25, 0.5}, height);
  for (Player* const loser : losers) {
    // The list's size before the push serves as this loser's index, counting from 0.
    m_losers.push_back(callUp(*loser, {0.75, loserHeight(m_losers.size(), losers.size())}, height));
  }
  after(*m_winner.copy, kFlightTime, [this] { punch(); });
}

GotiFight::Fighter GotiFight::callUp(Player& player, Vec2 placeOnOverlay, float height) {
  PlayerProfile& profile = player.getPlayerProfile();
  profile.hideChatMessage();
  profile.setVisible(false);

  // The home point is kept in this node's coordinates, so flyHome() can use it as it stands.
  const Vec2 home = toLocal(profile.parent()->toWorld(profile.getPlayerProfilePosition()));
  const Vec2 place = toLocal(m_overlay->toWorld(m_overlay->point(placeOnOverlay.x, placeOnOverlay.y))) -
                     Vec2{0, (height - profile.height()) / 4};
  Sprite& copy = add(profile.copyPlayerProfileForGotiPeetnaAnimation(), {.at = home});
  // The lower limit of 1 keeps a profile without height from causing a division by zero.
  copy.run(moveAndScale(kFlightTime, place, height / std::max(profile.height(), 1.f)));
  return {player, &copy, home};
}

void GotiFight::punch() {
  Sprite& boxer = *m_winner.copy;
  // The last loser alone sets the reach and the coins' source, though all are knocked back.
  const Sprite& target = *m_losers.back().copy;
  addBurst(m_stage.layer(), "ingame_assests/Animations/goti pitna.plist", {.at = boxer.position()});
  Sprite& glove = ui::addSprite(boxer, "ingame_assests/boxingHand.png",
                                {.at = boxer.point(1, 0.5), .anchor = anchor::kBottom, .scale = 0.08, .rotation = 90});

  // A target at x 900, 200 wide as scaled, and a boxer at 300 give 900 - 300 - 200 - 50 = 350.
  const float reach = target.x() - boxer.x() - target.width() * target.scale() - 50;
  const auto knockBack = [this] {
    for (const Fighter& loser : m_losers) loser.copy->run(sequence(moveBy(kJab, {10, 0}), moveBy(kJab, {-10, 0})));
  };
  const Action jab = sequence(moveBy(kJab, {reach, 0}), call(knockBack), moveBy(kJab, {-reach, 0}));
  // The spacing is a full jab, 2/15 s, so the glove is back before the next one; the lead-in of
  // 1/15 s lets each coin leave when the glove is fully out.
  launch(m_stage.layer(), {.curve = highArc(target.position(), boxer.position(), m_stage.layer().width()),
                           .spacing = jab.duration(),
                           .flightTime = kFlightTime,
                           .onStart = [&glove, jab] { glove.run(jab); },
                           .leadIn = kJab,
                           .onArrival =
                               [this, &glove](int coin) {
                                 if (coin != kLastCoin) return;
                                 glove.removeFromParent();
                                 flyHome();
                               }});
}

void GotiFight::flyHome() {
  m_overlay->run(sequence(fadeOut(kFlightTime), removeSelf()));
  m_winner.copy->run(moveAndScale(kFlightTime, m_winner.home, 1));
  for (const Fighter& loser : m_losers) loser.copy->run(moveAndScale(kFlightTime, loser.home, 1));
  after(*this, kFlightTime, [this] { finish(); });
}

void GotiFight::finish() {
  Node& layer = m_stage.layer();
  const auto showProfile = [](const Weak<Player>& player) {
    // A player who left during the fight stays hidden.
    if (player) player->getPlayerProfile().setVisible(!player->hasLeft());
  };
  showProfile(m_winner.player);
  showGain(layer, m_winner.player, m_gain);
  for (const Fighter& loser : m_losers) {
    showProfile(loser.player);
    showLoss(layer, loser.player, m_lossEach);
  }
  // This timer belongs to the layer because the node is removed on the next line and could not run
  // it. The callback is moved out first for the same reason.
  after(layer, kMoneyDelay + kPauseAfterMoney, std::move(m_done));
  removeFromParent();
}

}  // namespace SnakeLadder
