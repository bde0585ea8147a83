#include "engine/open_url.h"

#include <SDL_misc.h>

#include "base/text.h"
#include "engine/system_log.h"

namespace engine {
namespace {

std::function<bool(const std::string&)> urlOpener;

}  // namespace

bool openUrl(const std::string& url) {
  const std::string lower = base::toLower(url);
  const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
  systemLog(LogPriority::kInfo, "engine", (isWeb ? "Opening " : "Refusing to open ") + url);
  return isWeb && (!urlOpener || urlOpener(url));
}

void setUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener = std::move(opener); }

// SDL hands the address to xdg-open as one argument; no shell parses it.
bool openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
