#pragma once

#include "engine/geometry.h"

// The fonts, colours and pictures that several screens use.
namespace ui {

namespace font {
inline constexpr const char* kMain = "fonts/OptimusPrincepsSemiBold.ttf";
inline constexpr const char* kPlain = "fonts/Ubuntu-M.ttf";
inline constexpr const char* kBold = "fonts/ubuntuBold.ttf";
}  // namespace font

inline constexpr engine::Color kGold{255, 221, 0};

namespace picture {
inline constexpr const char* kMenuBackground = "main_menu/VynLorba_mainmenu_bg.png";
inline constexpr const char* kScreenBackground = "settings_screen/VynLorba_settings_bg.png";
inline constexpr const char* kRedGlow = "PopUps/VynLorba_profile_redglow.png";
inline constexpr const char* kDefaultAvatar = "default_image.png";
inline constexpr const char* kAvatarFrame = "Leaderboard_screen/VynLorba_profile_placeholder_bg.png";
inline constexpr const char* kCornerPlate = "settings_screen/VynLorba_settings_back_placeholder.png";
inline constexpr const char* kPlainButton = "VynLorba_9patch_button.png";
inline constexpr const char* kLargeButton = "PopUps/VynLorba_rateus_ratenow_button.png";
inline constexpr const char* kToggleOn = "settings_screen/VynLorba_settings_toggle_on.png";
inline constexpr const char* kToggleOff = "settings_screen/VynLorba_settings_toggle_off.png";
}  // namespace picture

}  // namespace ui
