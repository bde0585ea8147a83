#pragma once

#include <vector>

struct FriendInfo;

// One batch of the friend list, lent to the app for the length of a call.
struct CPPFriendsList {
  const std::vector<FriendInfo>& friends;
  bool isEnd = false;  // No further batch follows.
};
