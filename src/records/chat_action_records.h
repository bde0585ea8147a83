#pragma once

#include <string>

// The answer to blocking or unblocking a player's chat.
struct GameChatActionStruct {
  std::string from;
  std::string playerId;
  std::string action;  // "block", "unblock" or empty.
  std::string error;
};
