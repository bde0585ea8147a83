#include "server/account.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "base/text.h"
#include "server/addresses.h"
#include "xmpp/jid.h"

namespace server {
namespace {

// The passwords are device ids and access tokens, too long to guess, so a login need not be slow.
constexpr int kHashRounds = 4096;
constexpr std::size_t kSaltBytes = 16;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string hashPassword(const std::string& password, const std::string& salt) {
  Digest hash{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                        static_cast<int>(salt.size()), kHashRounds, EVP_sha256(), hash.size(), hash.data()) != 1) {
    throw std::runtime_error("cannot hash a password");
  }
  return base::encodeHex(hash);
}

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

bool isXmlCharacter(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Takes one character off the front of a text that is not empty, or one byte that begins none, giving kNoCharacter.
char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() < length - 1) return kNoCharacter;
  char32_t character = lead & (0x7FU >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80) return kNoCharacter;
    character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  if (character < kSmallest[length]) return kNoCharacter;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

bool isXmlText(std::string_view text) {
  while (!text.empty()) {
    if (!isXmlCharacter(takeCharacter(text))) return false;
  }
  return true;
}

std::string xmlTextOf(std::string_view text) {
  if (isXmlText(text)) return std::string(text);
  std::string clean;
  while (!text.empty()) {
    const std::string_view rest = text;
    const char32_t character = takeCharacter(text);
    clean += isXmlCharacter(character) ? rest.substr(0, rest.size() - text.size()) : "\uFFFD";
  }
  return clean;
}

bool Account::isBot() const { return xmpp::Jid(jid).domain() == kBotDomain; }

bool Account::isSocial() const { return xmpp::Jid(jid).domain() == kLiveDomain; }

void Account::setPassword(const std::string& password) {
  std::array<unsigned char, kSaltBytes> random{};
  if (RAND_bytes(random.data(), random.size()) != 1) throw std::runtime_error("cannot make a salt");
  salt = base::encodeHex(random);
  passwordHash = hashPassword(password, salt);
}

bool Account::hasPassword(const std::string& password) const {
  const std::string hash = hashPassword(password, salt);
  return hash.size() == passwordHash.size() && CRYPTO_memcmp(hash.data(), passwordHash.data(), hash.size()) == 0;
}

std::string digestOf(const std::string& bytes) {
  Digest digest{};
  SHA256(bytesOf(bytes), bytes.size(), digest.data());
  return base::encodeHex(digest);
}

}  // namespace server
