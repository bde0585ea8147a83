#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens an http or https address outside the game. False for any other, or if it could not be opened.
bool openUrl(const std::string& url);

// Who does the opening. Until the host sets one, addresses are only logged.
void setUrlOpener(std::function<bool(const std::string& url)> opener);
// An opener that starts the desktop's browser.
bool openInBrowser(const std::string& url);

}  // namespace engine
