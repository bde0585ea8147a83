/*
 * Moves the table from one turn to the next and passes rolls to the current TurnPanel. A new turn
 * closes the old panel first, which also runs the callback of a roll still being shown. It then
 * adds the new panel and lets EndlessControls either clear the betting controls or offer them.
 */
#include "game/board/turns.h"

#include "app/app_shell.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/endless/endless_controls.h"
#include "game/roll/money_step.h"
#include "game/table_access.h"
#include "services/game_sound_manager.h"

namespace SnakeLadder {

void Turns::onPlayerTurnReceived(const VYN_Tasks::TurnReceivedStruct& turn, bool animate) {
  closePanel();
  if (m_stage.isEndless() && animate) {
    m_seats.removeParked();
    chargeEveryone(turn.diceBetCharge);
  }

  engine::Node& frame = m_stage.frame();
  m_panel = frame.add(std::make_unique<TurnPanel>(m_stage.layer(), turn, animate),
                      {.at = frame.centre(), .tag = TurnPanel::kTag});
  if (isLocalPlayer(turn.player)) {
    m_endless.makeWayForDice();
    AppShell::getDelegate()->removeInputDialog();
    GameSoundManager::getInstance().playVibration();
  } else {
    m_endless.offerBets();
  }

  // Must follow the calls above: in the endless mode they can switch off the glow of all players,
  // which would undo showGotiGlow here.
  for (Player* const player : m_seats.players()) {
    if (player->getPlayerInfo().id == turn.player) {
      player->showGotiGlow();
      player->getPlayerProfile().animatePlayerProfileOnTurn();
    } else {
      player->getPlayerProfile().stopAnimatingPlayerProfileOnTurn();
    }
  }
}

void Turns::chargeEveryone(std::int64_t charge) {
  for (Player* const player : m_seats.players()) showLoss(m_stage.layer(), player, charge);
}

void Turns::showRoll(int value, int sixCount, Done done) {
  // Closing runs the earlier roll's callback. The panel is then looked up again, and `done` must
  // be callable because it may be called directly.
  if (m_panel && m_panel->isShowingFace()) closePanel();
  m_panel ? m_panel->animateDice(value, sixCount, std::move(done)) : done();
}

void Turns::closePanel() {
  if (m_panel) m_panel->close();
}

void Turns::updateAvatarForID(const std::string& playerId) {
  if (m_panel && m_panel->playerId() == playerId) m_panel->reloadAvatar();
}

}  // namespace SnakeLadder
