#include "base/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "base/text.h"

namespace base {
namespace {

unsigned char* asBytes(char* text) { return reinterpret_cast<unsigned char*>(text); }
const unsigned char* asBytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

}  // namespace

std::string encodeBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(asBytes(text.data()), asBytes(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return kWhiteSpace.find(c) != kWhiteSpace.npos; });
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();
  // OpenSSL would take '=' for a zero anywhere, and '-' at the end for the start of a PEM footer.
  if (digits.size() % 4 == 1 || digits.find_first_of("=-") != digits.npos) return std::nullopt;

  const std::size_t size = digits.size() * 3 / 4;
  digits.resize((digits.size() + 3) / 4 * 4, '=');
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(asBytes(bytes.data()), asBytes(digits.data()), static_cast<int>(digits.size())) < 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace base
