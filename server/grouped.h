#pragma once

#include <cstdint>
#include <string>

namespace server {

// An amount for a text, grouped as the game groups amounts: 12,34,567.
inline std::string grouped(std::int64_t amount) {
  std::string digits = std::to_string(amount);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > (amount < 0 ? 1 : 0); at -= 2) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace server
