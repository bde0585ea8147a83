#pragma once

// The pushes that run alongside a game.

#include <cstdint>
#include <string>

namespace VYN_Tasks {

struct TurnReceivedStruct {
  std::string tableJid;
  std::string player;
  double turnStart = 0;  // Seconds since 1970 on the device's clock; both are 0 for a turn without a timer.
  double turnEnd = 0;
  std::int64_t diceBetCharge = 0;  // Taken from every seat of an endless table.
};

struct TableUpdateReceivedStruct {
  std::string tableJid;
  std::string playerKicked;
  std::string autoDiceRoll;
  std::string playerLeft;
  std::string kill;  // Empty while the table goes on. Any text ends it, "false" too.
  std::string error;
};

struct UpdateMoneyOnTableStruct {
  std::string tableJid;
  std::string player;
  std::string finalMoney;  // The player's money on the table from now on.
  std::string moneyX;
  std::string error;
};

}  // namespace VYN_Tasks

// A text from the server for developers.
struct DebugMessageStruct {
  std::string message;
  std::string error;
};
