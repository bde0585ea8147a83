// Amounts as they are written in India. The work is done on the digits, so no amount is too large.

#include <iterator>
#include <string_view>

#include "host/stand_ins/java_classes.h"

namespace host {
namespace {

constexpr struct {
  std::size_t zeros;
  const char* suffix;
} kUnits[] = {{7, " Cr"}, {5, " L"}};

constexpr std::size_t kDecimals = 2;

// 12,34,567: the last three digits, and pairs before them.
std::string grouped(std::string number) {
  const std::ptrdiff_t firstDigit = number.starts_with('-') ? 1 : 0;
  for (std::ptrdiff_t at = std::ssize(number) - 3; at > firstDigit; at -= 2) number.insert(at, ",");
  return number;
}

// 99,999, 1.5 L, 2.25 Cr. Cut rather than rounded, so that an amount never looks larger than it is.
std::string inLakhsOrCrores(const std::string& number) {
  if (number.starts_with('-')) return '-' + inLakhsOrCrores(number.substr(1));
  for (const auto& [zeros, suffix] : kUnits) {
    if (number.size() <= zeros) continue;
    const std::size_t point = number.size() - zeros;
    std::string decimals = number.substr(point, kDecimals);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return grouped(number.substr(0, point)) + (decimals.empty() ? "" : '.' + decimals) + suffix;
  }
  return grouped(number);
}

}  // namespace

void addNumberFormatters(JavaTable& table) {
  const auto add = [&](const char* method, auto format) {
    table.function(
        method, [format](const JavaRequest& request) { return format(request.argument(0)); },
        JavaTable::Logging::Silent);
  };
  add("NumberFormatter.formatNumber", grouped);
  add("NumberFormatter.getNumInLakhOrCrore", inLakhsOrCrores);
  add("Helper.getNumberInFormat", grouped);
  add("Helper.getNumberInShort", inLakhsOrCrores);
}

}  // namespace host
