#pragma once

#include <functional>
#include <string>

#include "plugin/plugin.h"

// The social network's session and its graph interface: static methods of the Java class below. Game thread only, but
// for reportAnswer.
namespace plugin::social_agent {

inline constexpr const char* kClassName = "com/zelvo/plugin/SocialAgent";

// Runs later, on the game thread, exactly once; with kUnavailable when the Java class is missing.
using Callback = std::function<void(int code, const std::string& text)>;
inline constexpr int kUnavailable = -1;

// `permissions` are comma-separated.
void login(const std::string& permissions, Callback callback);
void logout();
bool isLoggedIn();
std::string accessToken();
std::string userId();
void graphGet(const std::string& path, const TextMap& params, Callback callback);

// Java's answer to the login or graph request that it was given this id with. Any thread.
void reportAnswer(int requestId, int code, const std::string& text);

}  // namespace plugin::social_agent
