#pragma once

// The stored settings that the request facade shares with the app.

#include <string_view>

namespace protocol {

// True selects the test server.
inline constexpr std::string_view kTestServerKey = "OFF=SERVLIVE ON=QX470";

inline constexpr std::string_view kLoginKindKey = "LoginKey";
inline constexpr std::string_view kGuestLogin = "GUEST";
inline constexpr std::string_view kFacebookLogin = "Facebook";
inline constexpr std::string_view kFacebookUserIdKey = "FB_AccountUserIdIdKey";

// In the protected store. The access token is the XMPP password.
inline constexpr std::string_view kFacebookTokenKey = "FB_AccessTokenKey";
inline constexpr std::string_view kXmppUserKey = "user";
inline constexpr std::string_view kXmppPasswordKey = "pass";

// Where the stored tips came from, and their file's path.
inline constexpr std::string_view kTipsUrlKey = "HINTS URL";
inline constexpr std::string_view kTipsPathKey = "HINTS AND TIPS";
inline constexpr std::string_view kTipsFileName = "hints.txt";

}  // namespace protocol
