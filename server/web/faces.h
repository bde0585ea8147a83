#pragma once

#include <string>
#include <string_view>

#include "server/bots.h"

namespace server {

// The name of the asset that stands in for the picture of the player with this node or social id.
inline std::string faceOf(std::string_view id) {
  constexpr std::string_view kSocialPrefix = "fb_";
  constexpr unsigned kFaces = 10;
  if (id.starts_with(kSocialPrefix)) id.remove_prefix(kSocialPrefix.size());
  unsigned hash = 0;
  for (const unsigned char byte : id) hash = hash * 31 + byte;
  return "avatar_" + std::to_string(placeAmongRegulars(id).value_or(hash) % kFaces + 1) + ".png";
}

}  // namespace server
