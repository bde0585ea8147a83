#pragma once

#include <string>

namespace engine {

// The user's language as a two-letter code, such as "en"; empty when the system names none.
std::string currentLanguage();

}  // namespace engine
