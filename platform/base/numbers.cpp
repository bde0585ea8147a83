#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "base/text.h"

namespace base {
namespace {

enum class Extent { kWholeText, kLeading };

template <class Number>
std::optional<Number> read(std::string_view text, Extent extent) {
  if (extent == Extent::kLeading) text = trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  if (extent == Extent::kWholeText && stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::int64_t> parseInteger(std::string_view text) { return read<std::int64_t>(text, Extent::kWholeText); }

std::optional<double> parseDouble(std::string_view text) { return read<double>(text, Extent::kWholeText); }

std::optional<std::int64_t> leadingInteger(std::string_view text) { return read<std::int64_t>(text, Extent::kLeading); }

std::optional<double> leadingDouble(std::string_view text) { return read<double>(text, Extent::kLeading); }

int toInt(std::string_view text) { return static_cast<int>(std::clamp<std::int64_t>(toInt64(text), INT_MIN, INT_MAX)); }

std::int64_t toInt64(std::string_view text) { return leadingInteger(text).value_or(0); }

double toDouble(std::string_view text) { return leadingDouble(text).value_or(0); }

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? INT64_MIN : INT64_MAX) : sum;
}

std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? INT64_MAX : INT64_MIN) : difference;
}

std::int64_t saturatingTruncate(double value) {
  constexpr double kLimit = 0x1p63;
  if (std::isnan(value)) return 0;
  return value >= kLimit ? INT64_MAX : value <= -kLimit ? INT64_MIN : static_cast<std::int64_t>(value);
}

}  // namespace base
