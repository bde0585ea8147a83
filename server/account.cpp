/*
 * Stores and checks account passwords as salted PBKDF2 hashes, tells kinds of account apart by the
 * domain of their JID, and makes plain digests. `setPassword` writes the salt and the hash
 * together, and `hasPassword` repeats the hashing with that salt, so the two fields are only of
 * use as a pair.
 */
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

}  // namespace

bool Account::isBot() const { return xmpp::Jid(jid).domain() == kBotDomain; }

bool Account::isSocial() const { return xmpp::Jid(jid).domain() == kLiveDomain; }

void Account::setPassword(const std::string& password) {
  std::array<unsigned char, kSaltBytes> random{};
  if (RAND_bytes(random.data(), random.size()) != 1) throw std::runtime_error("cannot make a salt");
  // The hash is fed these 32 hexadecimal characters, not the 16 bytes behind them, so the stored
  // text must keep its exact spelling.
  salt = base::encodeHex(random);
  passwordHash = hashPassword(password, salt);
}

bool Account::hasPassword(const std::string& password) const {
  const std::string hash = hashPassword(password, salt);
  // CRYPTO_memcmp takes the same time wherever the texts differ, but needs equal lengths. An
  // account without a password has an empty hash, which matches nothing.
  return hash.size() == passwordHash.size() && CRYPTO_memcmp(hash.data(), passwordHash.data(), hash.size()) == 0;
}

std::string digestOf(const std::string& bytes) {
  Digest digest{};
  SHA256(bytesOf(bytes), bytes.size(), digest.data());
  return base::encodeHex(digest);
}

}  // namespace server
