#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "services/digest.h"

namespace zelvo {

// An MD5 computation (RFC 1321).
class MD5 {
 public:
  MD5() = default;
  // The finished digest of `text`.
  explicit MD5(std::string_view text);

  void init() { *this = MD5(); }
  void update(const void* bytes, std::size_t length);
  MD5& finalize();
  // 32 lower-case hexadecimal digits; empty until finalized.
  const std::string& hexdigest() const { return m_result; }

 private:
  Digest m_digest{Digest::Algorithm::Md5};
  std::string m_result;
};

std::ostream& operator<<(std::ostream& stream, const MD5& digest);

// The MD5 of `text` as 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

}  // namespace zelvo
