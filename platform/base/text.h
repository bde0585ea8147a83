#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string_view trim(std::string_view text, std::string_view unwanted = kWhiteSpace);

// Empty fields are kept: "a,,b," has four. The empty text has none.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& fields, std::string_view separator);

bool contains(std::string_view text, std::string_view part);

// Only ASCII letters change.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

[[gnu::format(printf, 1, 2)]] std::string format(const char* format, ...);

// Every byte that is not part of a valid sequence reads as one U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

// Two lower-case hexadecimal digits a byte.
std::string encodeHex(std::span<const unsigned char> bytes);

// A text of more than `limit` characters keeps its first `limit` - 2 and gains "..". With a limit below 2 it keeps all.
std::string shorten(std::string_view text, int limit);

}  // namespace base
