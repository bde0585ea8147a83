#pragma once

// The server's whole decision about one roll. Amounts and squares that are texts are decimal integers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VYN_Tasks {

struct LadderClimbTransaction {
  std::string newPosition;  // The top of the ladder.
  std::string playerAdd;
  std::string potSub;
};

struct SnakeBiteTransaction {
  std::string newPosition;  // The snake's tail.
  std::string playerSub;
  std::string potAdd;
};

// The mover landed on other players' tokens.
struct GotiPeetnaTransaction {
  std::string winner;
  std::string winnerAdd;
  std::vector<std::string> losers;
  std::string loserSub;  // Taken from each loser.
};

struct JackpotTransaction {
  std::vector<std::string> winners;
  std::string playerAdd;  // Added to each winner.
  std::string potSub;
  std::string previousNumbers;
};

struct InfiniteMode_NumberBetWinStruc {
  std::string player;
  std::int64_t amount = 0;
  std::int32_t number = 0;  // The square that won.

  bool operator==(const InfiniteMode_NumberBetWinStruc&) const = default;
};

struct InfiniteMode_GotiPeetnaBetWinStruc {
  std::string player;
  std::int64_t amount = 0;

  bool operator==(const InfiniteMode_GotiPeetnaBetWinStruc&) const = default;
};

struct InfiniteMode_LadderBetWinStruc {
  std::string player;
  std::int64_t amount = 0;

  bool operator==(const InfiniteMode_LadderBetWinStruc&) const = default;
};

// The endless-mode bets that a roll won; a kind that nobody won has an empty list.
struct InfiniteMode_BetWinStruc {
  std::vector<InfiniteMode_NumberBetWinStruc> numberWins;
  std::vector<InfiniteMode_GotiPeetnaBetWinStruc> gotiWins;
  std::vector<InfiniteMode_LadderBetWinStruc> ladderWins;
};

// One player's endless-mode bet buttons: "active", "inactive", or empty for one that the push does not mention.
struct InfiniteBetButtonsState {
  std::string player;
  std::string ladderStatus;
  std::string gotiStatus;
  std::string numberStatus;

  bool operator==(const InfiniteBetButtonsState&) const = default;
};

struct DiceNumberReceivedStruct {
  std::string tableJid;
  std::string currentPlayer;  // The mover.
  std::string diceValue;
  std::string sixCount;
  std::string leader;       // Empty leaves the leader unchanged.
  std::string newPosition;  // Where the dice lead, before any ladder or snake.
  std::string turnCancel;

  // The payout of the dice bet.
  std::string betPotSub;
  std::string betReward;  // Added to each winner.
  std::vector<std::string> betWinners;

  std::optional<LadderClimbTransaction> ladderClimb;
  std::optional<SnakeBiteTransaction> snakeBite;
  std::optional<GotiPeetnaTransaction> gotiPeetna;
  std::optional<JackpotTransaction> jackpot;
  std::optional<InfiniteMode_BetWinStruc> betWins;
  std::vector<InfiniteBetButtonsState> buttonStates;
  std::string error;
};

}  // namespace VYN_Tasks
