/*
 * Feeds bytes into an OpenSSL context and reads the digest out as text, turning OpenSSL failures
 * into exceptions.
 */
#include "services/digest.h"

#include <openssl/evp.h>

#include <array>
#include <span>
#include <stdexcept>

#include "base/text.h"

namespace zelvo {
namespace {

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL cannot compute the digest");
}

}  // namespace

Digest::Context Digest::newContext() {
  Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  require(context != nullptr);
  return context;
}

Digest::Digest(Algorithm algorithm) : m_context(newContext()) {
  require(EVP_DigestInit_ex(m_context.get(), algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha1(), nullptr));
}

void Digest::update(std::string_view bytes) { require(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size())); }

std::string Digest::hex() const {
  // Finalising ends a context, so it is done on a copy; the original can take more updates and be
  // read again.
  const Context finished = newContext();
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  require(EVP_MD_CTX_copy_ex(finished.get(), m_context.get()) &&
          EVP_DigestFinal_ex(finished.get(), digest.data(), &size));
  // Only the bytes written count: 16 for MD5 give 32 digits, 20 for SHA-1 give 40.
  return base::encodeHex(std::span(digest).first(size));
}

}  // namespace zelvo
