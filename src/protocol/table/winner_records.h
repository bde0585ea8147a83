#pragma once

// The end of a classic game or of an endless round. Every value stays the text that was sent.

#include <optional>
#include <string>
#include <vector>

namespace VYN_Tasks {

// One player's result line. The fields are spelled like their elements.
struct PlayerResultInfoStruct {
  std::string id;  // The player's JID.
  std::string name;
  std::string color = "0";  // "1" to "4", as in a seat.
  std::string moneywon;     // May be negative.
  std::string position;     // The rank, "1" for the first.
  std::string jackpots;
  std::string totalbets;
  std::string betswon;
  std::string ladderclimbs;
  std::string snakesbites;
  std::string ladder_won;
  std::string goti_won;
  std::string num_won;
  std::string dice_won;
  std::string nagmaniwon;
  std::string winnings;
  std::string deductions;
  std::string chips_for_reload;  // What it costs to place the same bets again.
  std::string current_money;
  std::string misc_won;

  // The server's captions for three of the amounts.
  std::string winningsLabel;
  std::string deductionsLabel;
  std::string moneywonLabel;
};

struct WinnerInfoReceivedStruct {
  std::string tableJid;
  std::string reason;
  std::string winner;
  std::string pot_winner;  // Empty when nobody won the pot.
  std::string oldmoneywon_by_pot_winner = "0";
  std::string potmoneyadd = "0";
  std::string winbonus = "0";
  std::string timeout = "0";  // Milliseconds until the next game or round.
  std::string moneytohouse = "0";
  std::string error;
  std::optional<std::vector<PlayerResultInfoStruct>> players;
};

}  // namespace VYN_Tasks
