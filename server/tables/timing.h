#pragma once

#include <chrono>

// The pace of a game, as far as the tutorials tell it.
namespace server {

inline constexpr std::chrono::seconds kTurnTime{15};
inline constexpr std::chrono::seconds kBettingWindow{8};
inline constexpr int kRollsBetweenWindows = 16;
// So many turns in a row are rolled for an idle player; the next one that runs out costs the seat.
inline constexpr int kAutomaticRolls = 3;

}  // namespace server
