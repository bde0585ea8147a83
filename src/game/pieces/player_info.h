#pragma once

#include <memory>
#include <string>

namespace SnakeLadder {

// A player's standing. The board shows none of it, so the setters keep nothing.
struct PlayerInfo {
  static std::unique_ptr<PlayerInfo> create() { return std::make_unique<PlayerInfo>(); }

  void setPlayerRank(const std::string&) {}
  void setPlayerLevel(const std::string&) {}
  void setPlayerID(const std::string&) {}
  void setPlayerName(const std::string&) {}
  void setPlayerXP(const std::string&) {}
  void setplayerTotalWin(const std::string&) {}
  void setPlayerTotalLoss(const std::string&) {}

  std::string rank, level, id, name, experience, totalWin, totalLoss;
};

}  // namespace SnakeLadder
