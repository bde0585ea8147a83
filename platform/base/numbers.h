#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers out of text, whatever the locale. Nothing here throws.
namespace base {

// The whole text must be the number.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// The number that the text starts with, after any white space and a sign; the rest is ignored. Nothing if there is
// none, or if it is out of range or not finite.
std::optional<std::int64_t> leadingInteger(std::string_view text);
std::optional<double> leadingDouble(std::string_view text);

// The leading number, or 0. toInt() clamps to its range.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
double toDouble(std::string_view text);

// Arithmetic for amounts that come from outside: the result stops at the ends of the range.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b);
// Truncates towards zero; NaN gives 0.
std::int64_t saturatingTruncate(double value);

}  // namespace base
