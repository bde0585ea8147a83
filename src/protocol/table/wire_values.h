#pragma once

// Values that several table pushes spell in the same way.

#include <optional>
#include <string_view>

#include "protocol/reader.h"
#include "protocol/table/game_mode.h"

namespace protocol {

// Seconds since 1970 on the device's clock.
struct TimeWindow {
  double start = 0;
  double end = 0;
};

// A length that the child gives in milliseconds, in seconds. Throws like `Reader::number`.
double secondsOf(const Reader& query, std::string_view name);

// From now until the query's `timeout` has passed; all 0 without one. The server sends no dates, so the two clocks need
// not agree.
TimeWindow timeoutWindowOf(const Reader& query);

// Reads "number", "goti" or "ladder".
std::optional<SnakeLadder::InfinteModeBetType> betKindOf(std::string_view text);

}  // namespace protocol
