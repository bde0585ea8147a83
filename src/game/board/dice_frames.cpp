/*
 * Builds the dice and coin actions from numbered frames; each function loads its sheet before it
 * asks for the frames, which are looked up by name.
 */
#include "game/board/dice_frames.h"

#include "engine/actions.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

Action rollingDice() {
  frame_cache::addSheet("Dice_Screen/Dice_Roll_Animations/DiceRoll_Animation_0.plist");
  return forever(animate(frame_cache::range("Dice_Rolling0_", 101, 115), 0.1s));
}

// The value picks both the sheet and the frame prefix: 4 takes the second sheet and frames that
// start with Dice_Rolling4_.
Action landingDice(int value) {
  frame_cache::addSheet(value <= 3 ? "Dice_Screen/Dice_Roll_Animations/DiceRoll_Animation_1_2_3.plist"
                                   : "Dice_Screen/Dice_Roll_Animations/DiceRoll_Animation_4_5_6.plist");
  return animate(frame_cache::range("Dice_Rolling" + std::to_string(value) + "_", 101, 110), 0.1s);
}

Action settlingDice(int value) { return sequence(landingDice(value), fadeOut(1s / 6.0)); }

Action turningNumber(int value) {
  constexpr const char* kSheets[] = {"ingame_assests/Animations/NumberBigToSmall_1_2.plist",
                                     "ingame_assests/Animations/NumberBigToSmall_3_4.plist",
                                     "ingame_assests/Animations/NumberBigToSmall_5_6.plist"};
  // Two values share a sheet: 1 and 2 give index 0, 5 and 6 give index 2. A value of 7 would read
  // past the array.
  frame_cache::addSheet(kSheets[(value - 1) / 2]);
  return animate(frame_cache::range("Numbers_Coins_" + std::to_string(value) + "_", 1, 10), 1s / 30.0);
}

}  // namespace SnakeLadder
