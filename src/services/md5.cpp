/*
 * Feeds text into a digest and keeps its hexadecimal form once finalized.
 */
#include "services/md5.h"

#include <ostream>

namespace zelvo {

MD5::MD5(std::string_view text) {
  m_digest.update(text);
  finalize();
}

void MD5::update(const void* bytes, std::size_t length) { m_digest.update({static_cast<const char*>(bytes), length}); }

MD5& MD5::finalize() {
  // A result that is not empty marks a finished computation, so finalizing again keeps the first
  // text.
  if (m_result.empty()) m_result = m_digest.hex();
  return *this;
}

std::ostream& operator<<(std::ostream& stream, const MD5& digest) { return stream << digest.hexdigest(); }

std::string md5(std::string_view text) { return MD5(text).hexdigest(); }

}  // namespace zelvo
