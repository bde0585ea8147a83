#pragma once

// Getting onto a table and off it again.

#include "protocol/table/game_mode.h"
#include "protocol/table/text_request.h"

namespace VYN_Tasks {

// The table that seats the player answers, not the game service.
class JoinPublicGameTask : public protocol::TextRequest {
 public:
  JoinPublicGameTask() : TextRequest("vyn:iq:jointable", ErrorPlace::UnderIq) {}
  // An empty `tableId` leaves the choice to the server.
  void JoinPublicGame(const xmpp::Jid& to, SnakeLadder::GameMode mode, const std::string& cost,
                      const std::string& tableId = {});
};

// Creates a private table, which then answers.
class JoinPrivateGameTask : public protocol::TextRequest {
 public:
  JoinPrivateGameTask() : TextRequest("vyn:iq:createtable", ErrorPlace::UnderIq) {}
  void JoinPrivateGame(const xmpp::Jid& to, const std::string& cost);
};

class PlayerLeaveTableTask : public protocol::TextRequest {
 public:
  PlayerLeaveTableTask() : TextRequest("vyn:iq:leavetable", ErrorPlace::InQueryOrUnderIq) {}
  void LeaveTable(const std::string& table);
};

// The admin of a private table starts its game.
class SessionStartGameRequest : public protocol::TextRequest {
 public:
  SessionStartGameRequest() : TextRequest("vyn:iq:startrequest", ErrorPlace::InQueryOrUnderIq) {}
  void JoinTable(const std::string& table);
};

}  // namespace VYN_Tasks
