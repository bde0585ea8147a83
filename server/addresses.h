#pragma once

#include <string_view>

// The client distrusts whatever a node on the live or guest domain pushes, so the game service, its tables and the
// bots keep to domains of their own.
namespace server {

inline constexpr std::string_view kLiveDomain = "live.lorba.test";
inline constexpr std::string_view kGuestDomain = "guest.lorba.test";
inline constexpr std::string_view kBotDomain = "bot.lorba.test";
inline constexpr std::string_view kGameService = "game.lorba.test";

}  // namespace server
