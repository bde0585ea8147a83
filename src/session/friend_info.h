#pragma once

#include <string>
#include <vector>

// One entry of a contacts push.
struct FriendInfo {
  std::string name;
  std::string fb_id;
  std::string jabber_id;
  std::string vcard;
  std::string status;
  std::string money;
  bool noVcard = true;
};

// One batch of the friend list.
struct FriendInfoStrct {
  std::vector<FriendInfo> friends;
  // Whether this is the last batch.
  bool end = false;
};
