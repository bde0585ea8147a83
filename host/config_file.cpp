/*
 * Reads a text file line by line into a Configuration, matching each name against a table of
 * string fields, with the port handled apart. Fields that the file does not name keep their
 * values, and a name given twice keeps the last.
 */
#include "host/config_file.h"

#include <map>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace host {
namespace {

using zelvo::Configuration;

// Returns false for an unknown name or a bad port, leaving the record as it was. Texts are taken
// unchecked, even empty.
bool set(Configuration& configuration, std::string_view name, std::string_view value) {
  static const std::map<std::string_view, std::string Configuration::*> kTexts = {
      {"liveHost", &Configuration::liveHost},
      {"testHost", &Configuration::testHost},
      {"liveDomain", &Configuration::liveDomain},
      {"guestDomain", &Configuration::guestDomain},
      {"gameService", &Configuration::gameService},
      {"analyticsBase", &Configuration::analyticsBase},
      {"installBase", &Configuration::installBase},
      {"graphBase", &Configuration::graphBase},
      {"homePage", &Configuration::homePage},
      {"inviteLink", &Configuration::inviteLink},
      {"supportMail", &Configuration::supportMail},
      {"storePublicKey", &Configuration::storePublicKey},
      {"keysFileCipher", &Configuration::keysFileCipher},
      {"guestTokenPrefix", &Configuration::guestTokenPrefix},
      {"guestTokenSuffix", &Configuration::guestTokenSuffix},
  };
  if (const auto field = kTexts.find(name); field != kTexts.end()) {
    configuration.*field->second = value;
    return true;
  }
  // Text that is no integer becomes 0, which the range check refuses.
  const std::int64_t port = base::parseInteger(value).value_or(0);
  if (name != "port" || port < 1 || port > UINT16_MAX) return false;
  configuration.port = static_cast<std::uint16_t>(port);
  return true;
}

}  // namespace

// Also throws when the file cannot be read. Lines before a faulty one have already been applied by
// then.
void readConfigFile(const std::filesystem::path& file, Configuration& configuration) {
  const auto text = base::readFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  int number = 0;
  for (const std::string& raw : base::split(*text, '\n')) {
    // Counted before blank lines and comments are skipped, so that the message gives the line's
    // place in the file.
    ++number;
    const std::string_view line = base::trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first sign divides the line, so a value may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == line.npos ||
        !set(configuration, base::trim(line.substr(0, equals)), base::trim(line.substr(equals + 1)))) {
      throw std::runtime_error(base::format("%s:%d: not a known name = value", file.c_str(), number));
    }
  }
}

}  // namespace host
