#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::string encodeBase64(std::string_view bytes);

// White space is skipped and the padding may be missing; anything else that is not Base64 gives nothing.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace base
