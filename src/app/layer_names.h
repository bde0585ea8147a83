#pragma once

// How the shell and the screens refer to the layers on a scene's content layer.

namespace app {

namespace tag {
inline constexpr int kWaitingRoom = 20;
inline constexpr int kResult = 100;  // The classic and the endless result screen.
inline constexpr int kAvatarChooser = 452;
inline constexpr int kSettings = 876;
inline constexpr int kAchievements = 877;
inline constexpr int kInvite = 878;
inline constexpr int kLeaderboard = 879;
inline constexpr int kShop = 880;
inline constexpr int kTableSelection = 881;
}  // namespace tag

// The screens from which an overlay can be opened, and to which its back button returns.
namespace layer_source {
inline constexpr char kMainMenu[] = "Main Menu Layer";
inline constexpr char kGameScene[] = "Game Scene";
inline constexpr char kSettings[] = "SettingsLayer";
inline constexpr char kAchievements[] = "Achievements Layer";
inline constexpr char kInvite[] = "Invite_Layer";
inline constexpr char kLeaderboard[] = "Leaderboard Layer";
inline constexpr char kShop[] = "ShopScreenLayer";
inline constexpr char kTableSelection[] = "TableSelection Layer";
}  // namespace layer_source

}  // namespace app
