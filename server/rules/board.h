#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace server {

inline constexpr int kLastSquare = 100;
inline constexpr int kMaxSeats = 4;
inline constexpr int kDieFaces = 6;
inline constexpr int kHighestDiceBet = 5;

struct Jump {
  int from;
  int to;
};

// The ladders and snakes that the client's board draws.
inline constexpr std::array<Jump, 10> kLadders{
    {{7, 32}, {10, 69}, {21, 97}, {25, 53}, {37, 55}, {43, 68}, {50, 89}, {58, 94}, {61, 98}, {66, 88}}};
inline constexpr std::array<Jump, 6> kSnakes{{{99, 12}, {91, 51}, {62, 22}, {57, 26}, {52, 16}, {41, 24}}};

// Where the jump that starts on `square` ends, if there is one.
constexpr std::optional<int> jumpFrom(std::span<const Jump> jumps, int square) {
  const auto jump = std::ranges::find(jumps, square, &Jump::from);
  return jump == jumps.end() ? std::nullopt : std::optional(jump->to);
}

}  // namespace server
