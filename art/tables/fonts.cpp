/*
 * Registers Lato and Noto files under the font names listed on the left, so each look is set by
 * one row.
 */
#include "art/catalogue.h"

namespace art {

void addFonts(Catalogue& catalogue) {
  const std::pair<const char*, const char*> kFonts[] = {
      {"fonts/OptimusPrincepsSemiBold.ttf", "lato/Lato-Bold.ttf"},
      {"fonts/Ubuntu-M.ttf", "lato/Lato-Medium.ttf"},
      {"fonts/ubuntuBold.ttf", "lato/Lato-Heavy.ttf"},
      {"fonts/GROBOLD.ttf", "lato/Lato-Black.ttf"},
      {"fonts/arial.ttf", "lato/Lato-Regular.ttf"},
      {"fonts/system/default.ttf", "lato/Lato-Semibold.ttf"},
      {"fonts/system/devanagari.ttf", "noto/NotoSansDevanagari-Bold.ttf"},
  };
  // `source` has to stay relative: joining an absolute path would drop the directory.
  for (const auto& [name, source] : kFonts)
    catalogue.addCopy(name, std::filesystem::path("/usr/share/fonts/truetype") / source);
}

}  // namespace art
