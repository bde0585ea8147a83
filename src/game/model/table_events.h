#pragma once

// What goes into the table model, and what comes out of it.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "protocol/table/bet_records.h"
#include "protocol/table/roll_records.h"
#include "protocol/table/table_records.h"
#include "protocol/table/turn_records.h"
#include "protocol/table/winner_records.h"

namespace SnakeLadder {

enum class IncomingNetworkEventForGame {
  TableUpdate = 2,
  Turn = 3,
  RollOutcome = 4,
  BettingWindow = 5,
  DiceBet = 6,
  InfiniteBet = 7,
  InfiniteOdds = 8,
  Winner = 9,
  NewPlayer = 20,
  MoneyOnTable = 21,
};

enum class VYNAnimationEvent {
  TableUpdate = 1,
  Turn = 2,
  RollOutcome = 3,
  BettingWindow = 4,
  DiceBet = 5,
  Winner = 6,
  InfiniteBet = 18,
  InfiniteOdds = 19,
  NewPlayer = 20,
  MoneyOnTable = 21,
};

enum class OutgoingNetworkEventForGame { DiceRoll = 1, DiceBet = 2, LeaveTable = 3, InfiniteBet = 10 };

// The record of one table push.
using TableRecord = std::variant<VYN_Tasks::TableUpdateReceivedStruct, VYN_Tasks::TurnReceivedStruct,
                                 VYN_Tasks::DiceNumberReceivedStruct, VYN_Tasks::BiddingStartTimeStruct,
                                 VYN_Tasks::BidSelectionReceivedStruct, VYN_Tasks::InfiniteModeBetUpdate,
                                 VYN_Tasks::InfiniteModeOddsUpdate, VYN_Tasks::WinnerInfoReceivedStruct,
                                 VYN_Tasks::PlayerInfoStruct, VYN_Tasks::UpdateMoneyOnTableStruct>;

// A record whose code follows from its type, so that the two cannot disagree.
template <class Code>
class TableEvent {
 public:
  explicit TableEvent(TableRecord item) : m_item(std::move(item)) {}

  Code getEvent() const {
    // In the order of TableRecord's alternatives.
    constexpr std::array<Code, std::variant_size_v<TableRecord>> kCodes = {
        Code::TableUpdate, Code::Turn,         Code::RollOutcome, Code::BettingWindow, Code::DiceBet,
        Code::InfiniteBet, Code::InfiniteOdds, Code::Winner,      Code::NewPlayer,     Code::MoneyOnTable};
    return kCodes[m_item.index()];
  }

  TableRecord& getItem() { return m_item; }
  const TableRecord& getItem() const { return m_item; }
  void setItem(TableRecord item) { m_item = std::move(item); }

 private:
  TableRecord m_item;
};

}  // namespace SnakeLadder

// A push that waits to be applied to the model.
class IncomingNetworkEvent : public SnakeLadder::TableEvent<SnakeLadder::IncomingNetworkEventForGame> {
 public:
  using TableEvent::TableEvent;
};

// A push that the model has applied, for the board to show.
class VYNAnimations : public SnakeLadder::TableEvent<SnakeLadder::VYNAnimationEvent> {
 public:
  using TableEvent::TableEvent;
};

// A request of the local player to the table.
struct OutgoingNetworkEvent {
  SnakeLadder::OutgoingNetworkEventForGame event = SnakeLadder::OutgoingNetworkEventForGame::DiceRoll;
  int number = 0;  // The dice bet, or the square of a number bet.
  std::int64_t amount = 0;
  std::string betKind{};

  bool operator==(const OutgoingNetworkEvent&) const = default;
};
