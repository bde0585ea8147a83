#include "protocol/table/wire_values.h"

#include "base/clock.h"

namespace protocol {
namespace {

constexpr double kMillisPerSecond = 1000.0;

}  // namespace

double secondsOf(const Reader& query, std::string_view name) { return query.number<double>(name) / kMillisPerSecond; }

TimeWindow timeoutWindowOf(const Reader& query) {
  if (!query.has("timeout")) return {};
  const double now = static_cast<double>(base::Clock::unixMillis()) / kMillisPerSecond;
  return {.start = now, .end = now + secondsOf(query, "timeout")};
}

std::optional<SnakeLadder::InfinteModeBetType> betKindOf(std::string_view text) {
  using enum SnakeLadder::InfinteModeBetType;
  if (text == "number") return Number;
  if (text == "goti") return Goti;
  if (text == "ladder") return Ladder;
  return std::nullopt;
}

}  // namespace protocol
