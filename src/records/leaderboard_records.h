#pragma once

// Player statistics. Fields are spelled like their elements, and stay the texts that were sent.

#include <string>
#include <vector>

struct LeaderInfoStruct {
  std::string rank;
  std::string user;  // The player's JID.
  std::string name;
  std::string gender;
  std::string hash;
  std::string money;
  std::string level;
  std::string image;  // The picture's address.
  std::string nagmani;
  bool selected = false;  // Picked for a challenge on the leaderboard screen.
};

struct LeaderBoardInfo {
  std::vector<LeaderInfoStruct> rows;
  std::string error;
};

// A player's profile card.
struct VynPlayerStruct {
  std::string from;  // Who answered: a table or the game service.
  std::string player;
  std::string name;
  std::string money;
  std::string xppercentage;
  std::string level;
  std::string wins;
  std::string gamewonpercentage;
  std::string betwonpercentage;
  std::string jackpots;
  std::string nagmani;
  std::string error;
};
