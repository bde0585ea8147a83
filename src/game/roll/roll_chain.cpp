/*
 * Plays one received dice roll as a chain of steps, from the dice face through the payouts and the
 * token's moves to the finish. A switch maps each step to its method, and each method but the last
 * hands on the continuation made by next(), which starts the following step when the animation or
 * payment is over. The roll itself stays constant; the current step is the only member that
 * changes.
 */
#include "game/roll/roll_chain.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "engine/actions.h"
#include "game/endless/game_over.h"
#include "game/game_layer.h"
#include "game/roll/goti_fight.h"
#include "game/roll/jackpot_screen.h"
#include "game/roll/pot_payouts.h"
#include "game/table_access.h"
#include "services/game_sound_manager.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

// Nothing for a text that names no square.
std::optional<int> squareOf(const std::string& text) {
  const auto number = base::leadingInteger(text);
  return number && isSquare(*number) ? std::optional<int>(*number) : std::nullopt;
}

}  // namespace

void RollChain::start(GameLayer& table, VYN_Tasks::DiceNumberReceivedStruct roll) {
  // The chain is attached before its first step because its waits run on it as a node and finish()
  // takes it off its parent.
  table.add(std::make_unique<RollChain>(table, std::move(roll))).animateOnDiceNumberReceived(INGameEvents::DiceFace);
}

void RollChain::animateOnDiceNumberReceived(INGameEvents step) {
  // Recorded before the step runs, since next() counts on from m_step.
  m_step = step;
  switch (step) {
    case INGameEvents::DiceFace:
      return animateDice();
    case INGameEvents::Jackpot:
      return makeJackpotTransactions();
    case INGameEvents::DiceBets:
      return makeBiddingTransactions();
    case INGameEvents::Walk:
      return onDiceNumberReceived();
    case INGameEvents::LadderOrSnake:
      return makeSnakeLadderTransaction();
    case INGameEvents::GotiPeetna:
      return makeGotiPeetnaTransaction();
    case INGameEvents::NumberBets:
      return makeInfiniteNumberBetsTransaction();
    case INGameEvents::LadderBets:
      return makeInfiniteLadderBetsTransaction();
    case INGameEvents::GotiBets:
      return makeInfiniteGotiPeetnaBetsTransaction();
    case INGameEvents::Finish:
      return finish();
  }
}

Done RollChain::next() {
  // The following step is fixed when next() is called, not when the result runs: during DiceFace
  // (10) it captures 11, Jackpot. The enum values must therefore stay consecutive. A step must use
  // its continuation only once, as a second call would start the following step again.
  return [chain = Weak(*this), step = static_cast<INGameEvents>(static_cast<int>(m_step) + 1)] {
    if (chain) chain->animateOnDiceNumberReceived(step);
  };
}

Player* RollChain::mover() const { return m_table.seats().find(m_roll.currentPlayer); }

void RollChain::moveToken(Player& token, const Action& move, Done done) {
  token.run(move);
  // The wait runs on the chain, so the roll goes on even if the token is removed in mid-move.
  after(*this, move.duration(), std::move(done));
}

void RollChain::animateDice() {
  if (isLocalPlayer(m_roll.currentPlayer)) m_table.endless().buttons().showSideMenuButtons();
  m_table.turns().showRoll(base::toInt(m_roll.diceValue), base::toInt(m_roll.sixCount),
                           [notice = m_roll.turnCancel, done = next()] {
                             if (!notice.empty()) AppShell::showNotificationwithMessage(notice, 2, false);
                             done();
                           });
}

void RollChain::makeJackpotTransactions() {
  // next()() makes the continuation and runs it at once, so empty steps follow each other within
  // the same call.
  if (!m_roll.jackpot) return next()();
  JackpotScreen::animationFuncShowJackpot(m_table.stage(), m_table.seats(), *m_roll.jackpot, next());
}

void RollChain::makeBiddingTransactions() {
  payDiceBets(m_table.stage(), m_table.seats(), m_table.diceBets().strip(), m_roll, next());
}

void RollChain::onDiceNumberReceived() {
  Player* const token = mover();
  if (!token) return next()();
  const auto square = squareOf(m_roll.newPosition);
  // Without a readable square the walk is empty, but the glow is still hidden.
  const Action walk = square ? token->movePlayer(*square, m_table.stage().isEndless()) : Action();
  moveToken(*token, sequence(walk, call([token] { token->hideGotiGlow(); })), next());
}

void RollChain::makeSnakeLadderTransaction() {
  // Capturing `this` works because the callback runs either at once or from a wait on this node.
  // The mover is looked up inside it, since he may leave during the move.
  const auto arrive = [this, done = next()] {
    m_table.seats().adjustMultiplePlayersInSingleBox();
    if (m_roll.ladderClimb) {
      animationFuncLadderClimbTransactMoney(m_table.stage(), mover(), *m_roll.ladderClimb, done);
    } else if (m_roll.snakeBite) {
      animationFuncSnakeBiteTransactMoney(m_table.stage(), mover(), *m_roll.snakeBite, done);
    } else {
      done();
    }
  };

  Player* const token = mover();
  const auto square = m_roll.ladderClimb ? squareOf(m_roll.ladderClimb->newPosition)
                      : m_roll.snakeBite ? squareOf(m_roll.snakeBite->newPosition)
                                         : std::nullopt;
  // Without a token or a square the move is skipped, but the money is still settled.
  if (!token || !square) return arrive();
  moveToken(*token, m_roll.ladderClimb ? moveOnLadder(*token, *square) : moveOnSnake(*token, *square), arrive);
}

Action RollChain::moveOnLadder(Player& token, int top) const {
  constexpr int kBoxLength = 60;
  Ladder* const ladder = m_table.stage().ladderTo(top);
  if (!ladder) {
    token.placeAtPosition(top);
    return {};
  }
  GameSoundManager::getInstance().playIngameLadderClimbSound();
  // The division is on whole numbers: a height of 170 gives 2 boxes and a climb of 0.4 s.
  return token.movePlayerOnLadder(*ladder, static_cast<int>(ladder->height()) / kBoxLength * 0.2s);
}

Action RollChain::moveOnSnake(Player& token, int tail) {
  GameSoundManager::getInstance().playIngameSnakeBiteSound();
  return token.movePlayerOnSnake(tail);
}

void RollChain::makeGotiPeetnaTransaction() {
  // Comes before the test because the token may have moved in the earlier steps, whatever this one
  // holds.
  m_table.endless().updateNumberBetLayerPlayerPositions();
  if (!m_roll.gotiPeetna) return next()();
  m_table.panels().closeChat();
  GotiFight::animationFuncGotiPeetnaTransactMoney(m_table.stage(), m_table.seats(), mover(), *m_roll.gotiPeetna,
                                                  next());
}

void RollChain::makeInfiniteNumberBetsTransaction() {
  if (Player* const token = mover()) token->getPlayerProfile().stopAnimatingPlayerProfileOnTurn();
  payEndlessBets(InfinteModeBetType::Number);
}

void RollChain::payEndlessBets(InfinteModeBetType kind) {
  // The three bet steps hand over the same betWins, and the kind tells them apart.
  if (!m_table.stage().isEndless() || !m_roll.betWins) return next()();
  m_table.endlessPayouts().pay(kind, *m_roll.betWins, next());
}

void RollChain::finish() {
  Player* const token = mover();
  if (token) token->getPlayerProfile().stopAnimatingPlayerProfileOnTurn();
  m_table.seats().setCrownOnLeader(m_roll.leader, true);

  if (m_table.stage().isEndless()) {
    m_table.endless().onButtonStatesReceived(m_roll.buttonStates);
    if (m_roll.snakeBite) {
      m_table.endless().hideNumberBetLayer();
      showSnakeBiteLayer(m_table, token);
    }
  }
  // Must stay last: it may destroy the chain, after which no member can be used.
  removeFromParent();
}

}  // namespace SnakeLadder
