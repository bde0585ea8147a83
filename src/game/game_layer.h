#pragma once

#include "engine/layer.h"
#include "game/board/dice_bets.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/board/turns.h"
#include "game/endless/endless_controls.h"
#include "game/model/table_events.h"
#include "game/panels/side_panels.h"
#include "game/roll/endless_payouts.h"

namespace SnakeLadder {

// One board: the root of all its nodes, and the owner of the parts that run it. Whatever those parts set in motion runs
// on this layer or below it, so it may refer to them freely, and removing the layer ends it all.
class GameLayer : public engine::Layer {
 public:
  Stage& stage() { return m_stage; }
  Seats& seats() { return m_seats; }
  SidePanels& panels() { return m_panels; }
  DiceBets& diceBets() { return m_diceBets; }
  EndlessControls& endless() { return m_endless; }
  EndlessPayouts& endlessPayouts() { return m_endlessPayouts; }
  Turns& turns() { return m_turns; }

  // The board is built: from now until the winner, events are played.
  void startGame();
  bool isTableJoined() const { return m_tableJoined; }

  // At once; nothing waits for the animations of an earlier event.
  void play(TableRecord record);

 private:
  void onTableUpdateReceived(const VYN_Tasks::TableUpdateReceivedStruct& update);
  void onPlayerLeft(const std::string& playerId);
  void onKickedOut();
  void addNewFriendIfSceneLoaded(const VYN_Tasks::PlayerInfoStruct& seat);
  void onWinnerReceived(const VYN_Tasks::WinnerInfoReceivedStruct& result);
  void clearGameBoard();

  Stage m_stage{*this};
  SidePanels m_panels{*this};
  Seats m_seats{m_stage, [this] { m_panels.chatButtonPressed(); }};
  DiceBets m_diceBets{m_stage, m_seats, [this] { m_panels.backButtonPressed(); }};
  EndlessControls m_endless{m_stage, m_seats};
  EndlessPayouts m_endlessPayouts{m_stage, m_seats, m_endless.buttons()};
  Turns m_turns{m_stage, m_seats, m_endless};
  bool m_tableJoined = false;
};

}  // namespace SnakeLadder
