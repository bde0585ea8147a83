#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/table/game_mode.h"

class IncomingNetworkEvent;
class VYNAnimations;
class VYNGame;

namespace VYN_Tasks {
struct VYNTableInfoStruct;
}

namespace app {

class LocalPlayer;

// Owns the model of the joined table, and connects it to the board and to the server.
class CurrentTable {
 public:
  explicit CurrentTable(const LocalPlayer& player) : m_player(player) {}

  // Null away from a table. Any push or change of scene may end the model: look it up at each use.
  VYNGame* getGameObject() const { return m_gameObject.get(); }
  bool isCurrentTable(const std::string& tableJid) const;

  void openTable(const VYN_Tasks::VYNTableInfoStruct& snapshot);
  void dropTable() { m_gameObject.reset(); }
  // There must be a model.
  void queueTableEvent(IncomingNetworkEvent event);
  // Hands an applied push to the waiting room or the board, if there is one.
  static void updateUIOnNetworkEvent(VYNAnimations event);
  // Ends the board controller, if it is showing a table.
  static void destroyJoinedBoard();

  // The player's requests. Each does nothing away from a table.
  void sendDiceClicked();
  void sendBidChanged(int number);
  void sendInfiniteModeBetUpdate(SnakeLadder::InfinteModeBetType kind, std::int64_t amount, int number);
  void sendStartPrivateTable();
  // Also drops the model.
  void sendLeaveTable(const std::string& unused = {});

 private:
  const LocalPlayer& m_player;
  // Shared only with a call into the model that is still running.
  std::shared_ptr<VYNGame> m_gameObject;
};

}  // namespace app
