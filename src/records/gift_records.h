#pragma once

#include <string>
#include <vector>

// The purchase of one gift for friends at a table: the request, and the reply that echoes it.
struct GiftInfo {
  std::string tableId;
  std::vector<std::string> friendIds;
  std::string index;
  std::string cost;

  bool operator==(const GiftInfo&) const = default;
};

struct VirtualGift {
  std::string name;
  std::string cost;
  std::string index;

  bool operator==(const VirtualGift&) const = default;
};

struct VirtualGiftCategory {
  std::string ctype;
  std::vector<VirtualGift> gifts;

  bool operator==(const VirtualGiftCategory&) const = default;
};

struct VirtualGiftStore {
  std::string count;
  std::string url;
  std::string hash;  // The one that the catalogue was requested under.
  std::vector<VirtualGiftCategory> categories;
};

struct GiftReceivedStruct {
  std::string index;
  std::string receiverId;
  std::string senderId;
};
