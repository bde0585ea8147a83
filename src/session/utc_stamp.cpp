#include "session/utc_stamp.h"

#include <array>
#include <ctime>

#include "base/clock.h"

std::string utcStamp() {
  const std::tm now = base::Clock::utcDate();
  std::array<char, 32> text;
  return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%dT%H:%M:%S", &now)};
}
