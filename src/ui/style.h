/*
 * Holds constants alone: font files, one colour and picture files, which other code names instead
 * of repeating the paths. Being inline, each has a single definition however many sources include
 * the header. They are plain C strings, so comparing two of them with == compares addresses and
 * not text.
 */
#pragma once

#include "engine/geometry.h"

// The fonts, colours and pictures that several screens use.
namespace ui {

namespace font {
// The default font of TextStyle, so a change here reaches each label whose style names no font.
inline constexpr const char* kMain = "fonts/OptimusPrincepsSemiBold.ttf";
inline constexpr const char* kPlain = "fonts/Ubuntu-M.ttf";
inline constexpr const char* kBold = "fonts/ubuntuBold.ttf";
inline constexpr const char* kHeavy = "fonts/GROBOLD.ttf";
}  // namespace font

inline constexpr engine::Color kGold{255, 221, 0};

namespace picture {
// Folder and file names mix upper and lower case, and where the file system tells them apart a
// path must match the file to the letter.
inline constexpr const char* kMenuBackground = "main_menu/VynLorba_mainmenu_bg.png";
inline constexpr const char* kScreenBackground = "settings_screen/VynLorba_settings_bg.png";
inline constexpr const char* kRedGlow = "PopUps/VynLorba_profile_redglow.png";
// RoundAvatar loads this in its constructor and shows it until another picture arrives.
inline constexpr const char* kDefaultAvatar = "default_image.png";
inline constexpr const char* kAvatarFrame = "Leaderboard_screen/VynLorba_profile_placeholder_bg.png";
// addCornerButton centres its button on this picture, so the picture's size decides where the
// button lands.
inline constexpr const char* kCornerPlate = "settings_screen/VynLorba_settings_back_placeholder.png";
// The default face of a CaptionedButton, drawn as a nine-patch at the size the caller asks for.
inline constexpr const char* kPlainButton = "VynLorba_9patch_button.png";
inline constexpr const char* kLargeButton = "PopUps/VynLorba_rateus_ratenow_button.png";
inline constexpr const char* kToggleOn = "settings_screen/VynLorba_settings_toggle_on.png";
inline constexpr const char* kToggleOff = "settings_screen/VynLorba_settings_toggle_off.png";
inline constexpr const char* kCloseButton = "DailyBonus/VynLorba_dailybonus_close_button.png";
inline constexpr const char* kRoundCloseButton = "PopUps/VynLorba_profile_close_button.png";
inline constexpr const char* kCoin = "Leaderboard_screen/VynLorba_leaderboard_coin.png";
inline constexpr const char* kFooterPanel = "Leaderboard_screen/VynLorba_leaderboard_friendselected_placeholder.png";
inline constexpr const char* kLoadingRing = "PopUps/VynLorba_loading_ring.png";
inline constexpr const char* kDialogPanel = "PopUps/VynLorba_popup_9patch_placeholder.png";
inline constexpr const char* kAlertIcon = "PopUps/VynLorba_popup_alert_icon.png";
inline constexpr const char* kLargeAvatarFrame = "PopUps/VynLorba_profile_displaypic_bg.png";
inline constexpr const char* kPortraitPlate = "Win_Screen/VynLorba_win_profilepic_mainplaceholder.png";
inline constexpr const char* kPortraitFrame = "Win_Screen/VynLorba_win_profilepic_picplaceholder.png";
inline constexpr const char* kLightOn = "ingame_assests/VynLorba_ingame_lights_on.png";
inline constexpr const char* kLightOff = "ingame_assests/VynLorba_ingame_lights_off.png";
inline constexpr const char* kPot = "ingame_assests/VynLorba_ingame_lorba.png";
inline constexpr const char* kPotStand = "ingame_assests/VynLorba_ingame_lorba_placeholder.png";
inline constexpr const char* kCodeBox = "invite_screen/VynLorba_virality_congrats_code_textbox.png";
inline constexpr const char* kTitle1 = "main_menu/VynLorba_login_title_1.png";
inline constexpr const char* kTitle2 = "main_menu/VynLorba_login_title_2.png";
inline constexpr const char* kCoinPlate = "main_menu/VynLorba_mainmenu_coin_placeholder.png";
// The default picture of addCornerButton. Its held face is found by name through pressedTwin, as
// settings_screen/VynLorba_settings_back_button_presseffect.png, so renaming one file means
// renaming the other.
inline constexpr const char* kBackButton = "settings_screen/VynLorba_settings_back_button.png";
}  // namespace picture

}  // namespace ui
