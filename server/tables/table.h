#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/rules/roll.h"
#include "server/tables/limits.h"
#include "server/world.h"

namespace server {

inline constexpr const char* kNotEnoughChips = "You Don't have enough chips.";

// One table: seats players, keeps the time, applies the rules and tells the seats what happened. It plays game after
// game until its last human has gone. Its code lies in table_seats.cpp, table_play.cpp and table_invitations.cpp.
class Table {
 public:
  using Millis = std::chrono::milliseconds;

  // With an admin the table is private: it seats only those who are invited, within the limits, which outlive it.
  Table(World& world, PlayerLimits& limits, std::string jid, const Stakes& stakes, std::string admin = {});
  ~Table();
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& jid() const { return m_jid; }
  const Game& game() const { return m_game; }
  bool isClosed() const { return m_phase == Phase::Closed; }
  // Whether a player who asks for a public table at these stakes may sit here now.
  bool welcomes(const Stakes& stakes) const;
  // The player must sit nowhere, and the table must have room or be one that `welcomes`.
  void seat(Account& player);
  void unseat(Account& player);
  // Throws everybody out; `expired` makes their clients say that the session has expired.
  void close(bool expired);

  // The seated player's coins have changed away from the table.
  void onWalletChanged(const Account& player);
  void relayChat(const std::string& speaker, std::string_view text);

  // Requests from a player who sits here.
  void onRejoin(const Request& request);
  void onLeave(const Request& request);
  void onStart(const Request& request);
  void onInvite(const Request& request);
  void onRoll(const Request& request);
  void onDiceBet(const Request& request);
  void onEndlessBet(const Request& request);

  // Appends the player's invitation, if there is one, to a list of pending ones.
  void listInvitation(const Account& player, xmpp::Element& list) const;
  // Throws a Refusal unless the player holds an invitation and can take it up.
  void checkInvitation(const Account& player) const;
  void decline(const Account& player);

 private:
  enum class Phase {
    Waiting,   // For players.
    Starting,  // The seats are settled and the clients get a moment to show the waiting room.
    Betting,
    Turn,
    Pause,    // The clients are showing what has just happened.
    Results,  // From the deciding roll to the next snapshot.
    Closed
  };
  enum class Timer { Phase, Bots };

  bool isPrivate() const { return !m_admin.empty(); }
  bool isFull() const { return m_game.seats.size() == kMaxSeats; }
  bool isPlaying() const { return m_phase == Phase::Betting || m_phase == Phase::Turn || m_phase == Phase::Pause; }
  Account& accountOf(const std::string& id) const { return m_world.accounts.at(id); }
  std::vector<Account*> players() const;
  std::vector<Account*> humans() const;

  // Cancels whatever the last phase had pending, and runs `next` when this one's time is up.
  void enter(Phase phase, Millis length, std::function<void()> next);
  void after(Millis delay, Timer timer, std::function<void()> action);
  void broadcast(const xmpp::Element& query) const;
  void sendSnapshot(const Account& player) const;

  void gather();
  void seatBot();
  void giveUpBotSeat();
  void remove(Account& player, const xmpp::Element& notice);
  void release(Account& player);
  void prepareStart();
  void regroup();

  void start();
  void proceed();
  void openBettingWindow();
  void beginTurn();
  void onTurnExpired();
  void roll();
  void finish(Millis delay);
  void announce(const Result& result);
  void setDiceBet(Seat& seat, int number);
  std::optional<BetFault> bet(Seat& seat, Spot spot, Coins amount);
  void onReload(const Request& request);
  void placeReloadedBets();
  void letBotsBet(const std::function<void(Seat&)>& place);
  void writeBackWallets();

  void answerAsBot(Account& bot);
  void withdrawInvitations();
  void callOff(const std::string& reason);

  World& m_world;
  PlayerLimits& m_limits;
  const std::string m_jid;
  std::string m_admin;
  Game m_game;
  Phase m_phase = Phase::Waiting;
  Millis m_phaseLength{};
  base::TimePoint m_phaseEnd;
  int m_rollsUntilWindow = 0;
  std::map<std::string, int> m_missedTurns;
  std::map<std::string, Bets> m_lastBets;            // Of the last round, for those who have not reloaded them.
  std::map<std::string, Bets> m_reloads;             // To be placed as soon as a round runs.
  std::map<std::string, std::string> m_invitations;  // From the invited player to the one who invited.
};

}  // namespace server
