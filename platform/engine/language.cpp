/*
 * Finds the user's language from the locale variables of the environment, which are read anew at
 * each call, and maps its code to the engine's own value.
 */
#include "engine/language.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, LanguageType> kByCode[] = {
    {"zh", LanguageType::Chinese},   {"fr", LanguageType::French},     {"it", LanguageType::Italian},
    {"de", LanguageType::German},    {"es", LanguageType::Spanish},    {"nl", LanguageType::Dutch},
    {"ru", LanguageType::Russian},   {"ko", LanguageType::Korean},     {"ja", LanguageType::Japanese},
    {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese}, {"ar", LanguageType::Arabic},
    {"nb", LanguageType::Norwegian}, {"pl", LanguageType::Polish},     {"tr", LanguageType::Turkish},
    {"uk", LanguageType::Ukrainian}, {"ro", LanguageType::Romanian},   {"bg", LanguageType::Bulgarian},
};

// Such as "en" for "en_GB.UTF-8"; empty when the system names none.
std::string systemLanguageCode() {
  // The first variable that is set and not empty decides, even if its language turns out to be
  // unknown; later ones are not tried.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    // "pt_BR.UTF-8" gives "pt"; a name without any of these separators, such as "C", stays whole.
    return locale.substr(0, locale.find_first_of("_.@"));
  }
  return {};
}

}  // namespace

LanguageType currentLanguage() {
  const std::string code = systemLanguageCode();
  for (const auto& [known, language] : kByCode) {
    if (known == code) return language;
  }
  // "en" has no entry in the table and ends here as well.
  return LanguageType::English;
}

}  // namespace engine
