/*
 * Keeps a guest's name and avatar in the settings store and checks the avatar when reading it
 * back.
 */
#include "screens/logic/guest_profile.h"

#include "app/settings_keys.h"
#include "base/text.h"
#include "engine/settings.h"
#include "protocol/table/settings_keys.h"

namespace screens::guest {
namespace {

using engine::settings;

constexpr std::string_view kPictureKey = "GuestAvatarImageKey";
constexpr std::string_view kIndexKey = "GuestTickParent";

}  // namespace

// File names count from 1, so index 0 gives avatar_1.png.
std::string avatarPicture(int index) { return base::format("avatar_%d.png", index + 1); }

bool isValidName(std::string_view name) { return !base::trim(name, " \t").empty(); }

std::optional<Avatar> storedAvatar() {
  Avatar avatar{settings().getInt(kIndexKey), settings().getString(kPictureKey)};
  // The range check matters because callers may use the index to choose among kAvatarCount
  // avatars.
  if (avatar.picture.empty() || avatar.index < 0 || avatar.index >= kAvatarCount) return std::nullopt;
  return avatar;
}

std::string storedName() { return settings().getString(app::kGuestNameKey); }

// Neither argument is checked here, so callers test the name with isValidName first.
void store(const std::string& name, int avatarIndex) {
  settings().setString(kPictureKey, avatarPicture(avatarIndex));
  settings().setInt(kIndexKey, avatarIndex);
  settings().setString(app::kGuestNameKey, name);
  settings().setString(app::kGuestLoginKey, protocol::kGuestLogin);
  settings().flush();
}

}  // namespace screens::guest
