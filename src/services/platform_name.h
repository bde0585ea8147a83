#pragma once

namespace zelvo {

// The platform as the game server, the trackers and "keys.ini" know it.
inline constexpr const char* PLATFORM = "android";
inline constexpr const char* platform_ = PLATFORM;

}  // namespace zelvo
