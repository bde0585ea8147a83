#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/table_events.h"
#include "game/model/table_state.h"

// The client's copy of the one table that the player has joined. It decides no rule: it copies or sums what the server
// pushes, then hands each push on for the board to show. Game thread only.
class VYNGame {
 public:
  // The model's ways out.
  struct Links {
    std::function<std::string()> myJid;
    std::function<void(VYNAnimations)> show;
    std::function<void(const OutgoingNetworkEvent&)> send;
  };

  explicit VYNGame(Links links) : m_links(std::move(links)) {}

  VYNGame& initWithTableInfo(const VYN_Tasks::VYNTableInfoStruct& source);
  SnakeLadder::VYNGameState getTableStateFromString(std::string_view state, std::string_view playerToMove) const;

  VYN_Tasks::VYNTableInfoStruct& getTableInfo() { return m_table; }
  const VYN_Tasks::VYNTableInfoStruct& getTableInfo() const { return m_table; }
  std::vector<VYN_Tasks::PlayerInfoStruct>& getPlayers() { return m_table.players; }
  const std::vector<VYN_Tasks::PlayerInfoStruct>& getPlayers() const { return m_table.players; }
  // The first seat of that player, or null.
  VYN_Tasks::PlayerInfoStruct* seatOf(std::string_view playerId);
  const std::string& getTableId() const { return m_table.tableJid; }
  double getTimeoutStartTime() const { return m_table.turnStart; }
  double getTimeoutEndTime() const { return m_table.turnEnd; }
  SnakeLadder::VYNGameState getGameState() const { return m_state; }
  void setGameState(SnakeLadder::VYNGameState state) { m_state = state; }
  // Null unless the local player is new to the endless mode.
  SnakeLadder::OneTimeAnimations* getOneTimeAnimationsStruc() { return m_onboarding ? &*m_onboarding : nullptr; }

  // This game has no declarations and no fixed seat numbers, so these have nothing to tell.
  int getPlayerCount() const { return 0; }
  int getMaxPlayers() const { return 0; }
  int getMyIndex() const { return 0; }
  int getDeclareTimeoutTime() const { return 0; }
  std::string getDeclarePlayer() const { return {}; }
  void getPlayerInfo(const std::string&) const {}
  void responseReceived() const {}

  // Pushes that change the data and show nothing.
  void addNewPlayerToTable(const VYN_Tasks::PlayerInfoStruct& seat);
  void startGameWithInfo(const VYN_Tasks::GameStartInfo& start);
  void updateAdmin(const std::string& admin) { m_table.admin = admin; }

  // Pushes that are applied and then shown, oldest first. Showing one may make the model's owner drop it, so the
  // caller keeps the model alive until these return.
  void addOnIncomingNetworkEvent(IncomingNetworkEvent event);
  void insertOnIncomingNetworkEvent(IncomingNetworkEvent event);
  // Whether there was an event.
  bool applyIncomingNetworkEvent();

  // The player's requests; each is sent at once.
  void sendDiceClicked();
  void sendBidChanged(int number);
  void sendInfiniteModeBetUpdate(SnakeLadder::InfinteModeBetType kind, std::int64_t amount, int number);
  void leaveTable();
  void SendLeaveTable() { leaveTable(); }

 private:
  bool isEndless() const { return m_table.mode == SnakeLadder::GameMode::Infinite; }
  void removeSeat(std::string_view playerId);
  void countSeats();

  void apply(const SnakeLadder::TableRecord& record);
  void onTableUpdateReceived(const VYN_Tasks::TableUpdateReceivedStruct& update);
  void onTurnReceived(const VYN_Tasks::TurnReceivedStruct& turn);
  void onDiceNumberReceived(const VYN_Tasks::DiceNumberReceivedStruct& roll);
  void onBettingWindowOpened(const VYN_Tasks::BiddingStartTimeStruct& window);
  void onBidSelectionReceived(const VYN_Tasks::BidSelectionReceivedStruct& bid);
  void onInfiniteModeBidUpdateReceived(const VYN_Tasks::InfiniteModeBetUpdate& bet);
  void onInfiniteModeOddsUpdateReceived(const VYN_Tasks::InfiniteModeOddsUpdate& odds);
  void onInfiniteModeUpdateMoneyReceived(const VYN_Tasks::UpdateMoneyOnTableStruct& money);

  void makeAllTransactions(const VYN_Tasks::DiceNumberReceivedStruct& roll);
  // Both leave the table alone when the player has no seat.
  void pay(std::string_view playerId, std::int64_t amount);
  void charge(std::string_view playerId, std::int64_t amount);
  void increasePlayerWonAmountInfiniteMode(VYN_Tasks::PlayerInfoStruct& seat, std::int64_t amount) const;

  void addVYNAnimationEvent(SnakeLadder::TableRecord record) const;
  void applyOutgoingNetworkEvent(const OutgoingNetworkEvent& request) const;

  Links m_links;
  SnakeLadder::VYNGameState m_state = SnakeLadder::VYNGameState::WaitingForPlayers;
  VYN_Tasks::VYNTableInfoStruct m_table;
  std::optional<SnakeLadder::OneTimeAnimations> m_onboarding;
  std::deque<IncomingNetworkEvent> m_incoming;
};
