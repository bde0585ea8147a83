#pragma once

// The stored settings that the shell shares with the screens. Those of the login are in
// "protocol/table/settings_keys.h".

#include <string_view>

namespace app {

inline constexpr std::string_view kGuestLoginKey = "GuestLoginKey";
inline constexpr std::string_view kGuestNameKey = "GuestAvatarNameKey";
inline constexpr std::string_view kFacebookNameKey = "FB_AccountNameKey";
inline constexpr std::string_view kReferralCodeKey = "ReferralCodeKey";
inline constexpr std::string_view kDebugMessagesKey = "DEBUG MESSAGES";

// The badge for unlocked achievements that the player has not seen.
inline constexpr std::string_view kUnreadAchievementsKey = "Unread Achievement Key";
inline constexpr std::string_view kUnreadAchievementCountKey = "Unread Achievement Count";

// True from the first launch.
inline constexpr std::string_view kFirstTimeUserKey = "FIRST TIME USER";
// False from the first launch until the player has been there.
inline constexpr std::string_view kFirstTimeLoginKey = "FIRST TIME LOGIN";
inline constexpr std::string_view kFirstTimeAvatarKey = "FIRST TIME AVATAR";
inline constexpr std::string_view kFirstTimeMainSceneKey = "FIRST_TIME_MAIN_SCENE";
inline constexpr std::string_view kFirstTimeTableKey = "FIRST TIME TABLE";
inline constexpr std::string_view kFirstSessionKey = "FIRST SESSION";
inline constexpr std::string_view kFirstGameKey = "FIRST GAME";
inline constexpr std::string_view kFirstTimeResultKey = "FIRST_TIME_RESULT";
inline constexpr std::string_view kFirstTimeNagmaniKey = "FIRST TIME NAGMANI POPUP";

}  // namespace app
