#pragma once

#include <string>

// Another game to advertise.
struct PromotionalGame {
  std::string name;
  std::string imageurl;
  std::string applink;
};
