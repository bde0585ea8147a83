#pragma once

#include <optional>
#include <string>
#include <string_view>

// The name and the picture that a guest has chosen, in the settings store.
namespace screens::guest {

inline constexpr int kAvatarCount = 10;

// `index` counts from 0.
std::string avatarPicture(int index);

// It must hold more than spaces and tabs.
bool isValidName(std::string_view name);

struct Avatar {
  int index = 0;
  std::string picture;
};
// Nothing before the first choice, or when the stored index names no avatar.
std::optional<Avatar> storedAvatar();
std::string storedName();
void store(const std::string& name, int avatarIndex);

}  // namespace screens::guest
