#pragma once

// The wallet push: the player's coins and level, and the tables on offer. Fields are spelled like their elements.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The entry cost, stakes and payouts of one classic table.
struct tableCostsInfoStruct {
  bool isLocked = false;
  std::int64_t tablecost = 0;
  std::int64_t snakebite = 0;
  std::int64_t ladderclimb = 0;
  std::int64_t housecharge = 0;
  std::int64_t goti_peetna = 0;
  std::int64_t jackpot = 0;
  std::int64_t betwin = 0;

  bool operator==(const tableCostsInfoStruct&) const = default;
};

// The endless table on offer.
struct InfiniteModeTableInfoStruct {
  std::int64_t num_betunit = 0;
  std::int64_t lad_betunit = 0;
  std::int64_t goti_betunit = 0;
  std::int64_t goti_peetna = 0;
  std::int64_t ladderclimb = 0;
  std::int64_t jackpot = 0;
  std::int64_t dicebetcharge = 0;
  std::int64_t dicebetwin = 0;

  // For each bet kind the text to show, and "active" or "inactive".
  std::string lad_msg;
  std::string goti_msg;
  std::string num_msg;
  std::string lad_status;
  std::string goti_status;
  std::string num_status;
};

// A play button of the main menu.
struct PlayButtonInfoStruct {
  std::string name;
  std::string mode;  // "classic" opens the classic tables, anything else the endless one.
  bool show = false;
};

struct VynPlayerUpdateMoneyStruct {
  std::string money;
  std::string message;  // Confirms a purchase.
  std::string level;
  std::string xp;
  std::string ticketcost;
  std::string infiniteModeError;  // Why no endless table is on offer.
  std::optional<PlayButtonInfoStruct> playButton1;
  std::optional<PlayButtonInfoStruct> playButton2;
  std::optional<InfiniteModeTableInfoStruct> infiniteModeTable;
  // The public tables, last one first, then the locked and the unlocked private ones.
  std::optional<std::vector<tableCostsInfoStruct>> tableCosts;
};
