#include "integrations/query_text.h"

#include "base/text.h"

namespace zelvo {

std::vector<std::string> getVectorFromTokenSeperatedString(std::string_view text, char separator) {
  std::vector<std::string> pieces = base::split(text, separator);
  if (text.ends_with(separator)) pieces.pop_back();
  return pieces;
}

std::string formEncode(std::string_view value) {
  constexpr std::string_view kUnchanged = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
  std::string encoded;
  for (const char byte : value) {
    if (kUnchanged.find(byte) != kUnchanged.npos) {
      encoded += byte;
    } else {
      encoded += byte == ' ' ? "+" : base::format("%%%02X", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace zelvo
