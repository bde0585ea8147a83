#pragma once

#include <chrono>

// The pace of a game, as far as the tutorials tell it: slow enough for a first-time player to read and act.
namespace server {

inline constexpr std::chrono::seconds kTurnTime{15};
inline constexpr std::chrono::seconds kBettingWindow{15};
inline constexpr int kRollsBetweenWindows = 16;
// So many turns in a row are rolled for an idle player; the next one that runs out costs the seat, some minutes on.
inline constexpr int kAutomaticRolls = 8;

}  // namespace server
