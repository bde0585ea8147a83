#pragma once

#include <functional>
#include <string>

#include "app/app_shell.h"
#include "base/text.h"
#include "engine/system_log.h"

// What the buttons of the lobby's screens have in common.
namespace screens {

inline AppShell& shell() { return *AppShell::getDelegate(); }

void playClick();

// A debug line in the engine's own log, beside the game's.
inline void engineLog(std::string_view line) { engine::systemLog(engine::LogPriority::kDebug, "engine", line); }

// Each tells whether the action may go ahead, and offers to retry when it may not. Online is logged in as well.
bool requireNetwork();
bool requireOnline();

// Tells a guest what needs a social-network account, with a button that switches to one.
void offerSocialLogin(const std::string& text, bool closeOverlays = false);

// Opens the player's own profile card, and asks for its data.
void showOwnProfile();

// Opens the classic table picker for a private table with these friends. Its back button returns to `source`. Does
// nothing away from the main menu.
void challengeFriends(std::vector<std::string> jids, const std::string& source);

}  // namespace screens
