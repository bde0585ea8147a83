#pragma once

namespace SnakeLadder {

// Players know the infinite mode as "endless".
enum class GameMode { Classic = 0, Infinite = 1 };

// What an endless-mode bet is placed on. Reload repeats the bets of the previous round.
enum class InfinteModeBetType { Number = 0, Goti = 1, Ladder = 2, Reload = 3 };

}  // namespace SnakeLadder
