#pragma once

#include <string>
#include <vector>

namespace VYN_Tasks {

struct AchievementsInfoStruct {
  std::string id;
  std::string name;
  std::string description;
  std::string reward;  // Coins.
  std::string status;  // "locked", "inprogress", "unlocked", "claimed" or "shared".
  std::string xp;
  std::string url;  // The icon's address.
  std::string progress_numerator;
  std::string progress_denominator;
  std::string share_reward;
};

struct AchievementsStruct {
  std::vector<AchievementsInfoStruct> achievements;  // In the server's order.
  std::string error;
};

struct ClaimAchievementStruct {
  std::string id;  // The one that a successful reply names.
  std::string error;
};

struct ShareAchievementStruct {
  std::string id;  // The one that a successful reply names.
  std::string error;
};

}  // namespace VYN_Tasks
