#pragma once

// The pictures and drawing depths that several parts of the board share.

namespace SnakeLadder {

namespace picture {
inline constexpr const char* kGrid = "ingame_assests/VynLorba_ingame_grid.png";
inline constexpr const char* kGlow = "ingame_assests/VynLorba_goti_glow.png";
inline constexpr const char* kAvatarHolder = "ingame_assests/VynLorba_ingame_profilepic_placeholder.png";
inline constexpr const char* kChatButton = "ingame_assests/VynLorba_ingame_chat_button.png";
inline constexpr const char* kOverlay = "Dice_Screen/VynLorba_ingame_dice_overlay.png";
inline constexpr const char* kStillDice = "Dice_Screen/Dice_Rolling0_101.png";
inline constexpr const char* kSelection = "ingame_assests/VynLorba_newbettingboard_selection.png";
inline constexpr const char* kPlate = "bettingPanel/betIcon_placeholder.png";
inline constexpr const char* kDiceHolder = "Dice_Screen/VynLorba_ingame_dice_placeholder.png";
inline constexpr const char* kTurnBarFill = "Dice_Screen/VynLorba_ingame_dice_timer_fill.png";
inline constexpr const char* kTurnBarBack = "Dice_Screen/VynLorba_ingame_dice_timer_placeholder.png";
inline constexpr const char* kTapText = "Dice_Screen/VynLorba_ingame_tap_text.png";
inline constexpr const char* kWaitingText = "Dice_Screen/VynLorba_ingame_waitingforopponent_text.png";
inline constexpr const char* kGotiBetIcon = "Table_Selection_Screen/VynLorba_newgameinfo_gotipitna_icon.png";
inline constexpr const char* kLadderBetIcon = "Table_Selection_Screen/VynLorba_newgameinfo_ladder_icon.png";
inline constexpr const char* kNumberBetIcon = "Table_Selection_Screen/VynLorba_newgameinfo_numberbets_icon.png";
inline constexpr const char* kWinnersPot = "Win_Screen/VynLorba_win_lorba.png";
inline constexpr const char* kCloseArrow = "bettingPanel/CloseArrow.png";
inline constexpr const char* kWinnerParticles = "ingame_assests/Animations/winner.plist";
inline constexpr const char* kMenuButton = "ingame_assests/VynLorba_ingame_back_button.png";
inline constexpr const char* kCoveringLine = "ingame_assests/VynLorba_ingame_blankSpace_covering_line.png";
inline constexpr const char* kEmptySeat = "ingame_assests/VynLorba_profile_pic_placeholder_inactive.png";
inline constexpr const char* kCrown = "ingame_assests/crown.png";
inline constexpr const char* kLock = "Table_Selection_Screen/lock.png";
}  // namespace picture

// Tokens, animations and dialogs are drawn at 0, above all of these. The frame covers the bottom strip when a betting
// window pushes it down.
namespace depth {
inline constexpr float kBackground = -10;
inline constexpr float kBottomStrip = -10;
inline constexpr float kUnderFrame = -7;
inline constexpr float kChatUnderFrame = -6.9f;
inline constexpr float kFrame = -6;
inline constexpr float kLights = -5.7f;
inline constexpr float kLadders = -5;
inline constexpr float kSnakes = -4;
inline constexpr float kProfileButtons = -2;
}  // namespace depth

// Among the game layer's children; all others lie above the bottom strip and beneath the rest, in the order of their
// coming.
namespace order {
inline constexpr int kBottomStrip = -10;
inline constexpr int kChatButton = 4;
inline constexpr int kChat = 9;
inline constexpr int kSettings = 2000;
}  // namespace order

}  // namespace SnakeLadder
