#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace zelvo {

// One running OpenSSL digest.
class Digest {
 public:
  enum class Algorithm { Md5, Sha1 };

  explicit Digest(Algorithm algorithm);

  void update(std::string_view bytes);
  // The digest of the input so far, in lower-case hexadecimal digits.
  std::string hex() const;

 private:
  using Context = std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)>;
  static Context newContext();

  Context m_context;
};

}  // namespace zelvo
