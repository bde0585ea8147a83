#pragma once

#include <string>
#include <vector>

struct VirtualTheme {
  std::string from;  // The bare JID of the stanza's sender; empty in a catalogue.
  std::string error;
  std::string hash;
  std::string name;
  std::string cost;
  std::string index;
  std::string url;
  std::string sshash;  // The screenshot's hash and address.
  std::string ssurl;

  bool operator==(const VirtualTheme&) const = default;
};

struct VirtualThemeCategory {
  std::string ctype;
  std::vector<VirtualTheme> themes;
};

struct VirtualThemeStore {
  std::string url;
  std::string count;
  std::vector<VirtualThemeCategory> categories;
};
