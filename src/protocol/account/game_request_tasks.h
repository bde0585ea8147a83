#pragma once

// Requests to play, and the list of running games. No screen offers them yet.

#include <vector>

#include "protocol/plain_tasks.h"

struct GamesListItemStruct {
  std::string fbId;
  std::string jabberId;
  std::string playerName;
  std::string gameId;
  std::string gameName;
  std::string state;
  std::string time;
  bool hasDealer = false;
  bool hasBaazi = false;

  bool operator==(const GamesListItemStruct&) const = default;
};

// Reports only pushes of type "set".
class GameRequestListenerTask : public protocol::PlainListener {
 public:
  GameRequestListenerTask() : PlainListener("game:iq:confirm") {}

  sigc::signal<void(const std::string& game, const std::string& gameId, const std::string& player, bool hasDealer,
                    bool hasBaazi)>
      SignalGameRequest;

 private:
  void OnPush(const xmpp::Element& iq) override;
};

// Reports only pushes of type "set". The three texts are all empty unless the push has all three.
class GameRequestResponseListenerTask : public protocol::PlainListener {
 public:
  GameRequestResponseListenerTask() : PlainListener("game:iq:reply") {}

  sigc::signal<void(const std::string& game, const std::string& gameId, const std::string& player, bool accepted,
                    bool hasBaazi)>
      SignalGameRequestResponse;

 private:
  void OnPush(const xmpp::Element& iq) override;
};

// A successful reply without a payload emits neither signal.
class GetGamesListTask : public protocol::PlainRequest {
 public:
  GetGamesListTask() : PlainRequest("GetGamesListTask") {}
  xmpp::Status GetGamesList(const xmpp::Jid& to);

  sigc::signal<void(const std::vector<GamesListItemStruct>&)> SignalSuccess;
  sigc::signal<void(const std::string& error)> SignalError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;
};
