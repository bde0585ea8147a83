/*
 * Builds the look of each player colour from the colour's name, and turns a seat's colour code
 * into a colour. The looks are made once, at the first lookup, and handed out by reference.
 */
#include "game/seat_colors.h"

#include "base/numbers.h"

namespace SnakeLadder {
namespace {

SeatLook look(const std::string& name, const std::string& capitalised, engine::Color tint, float slot, bool leftOfPot) {
  // The ladder trail is the one file that takes the capitalised name.
  return {.name = name,
          .tint = tint,
          .slot = slot,
          .leftOfPot = leftOfPot,
          .token = "ingame_assests/Goti/VynLorba_ingame_" + name + "_goti.png",
          .profile = "ingame_assests/VynLorba_ingame_profile_" + name + ".png",
          .bidIcon = "ingame_assests/VynLorba_ingame_bidIcon_" + name + ".png",
          .chatBubble = "ingame_assests/Chat_Layer/VynLorba_chatbubble_" + name + ".png",
          .chatTail = "ingame_assests/Chat_Layer/VynLorba_chatbubble_" + name + "tail.png",
          .timerRing = "ingame_assests/Turn_Timer/VynLorba_ingame_" + name + "timer.png",
          .ladderTrail = "ingame_assests/Animations/ladder_climb_" + capitalised + ".plist",
          .bitten = "ingame_assests/SnakeBiteInfinite/VynLorba_gameover_snakebite_" + name + ".png"};
}

}  // namespace

const SeatLook& lookOf(playerColor color) {
  static const std::array kLooks = {
      look("blue", "Blue", engine::color::kBlue, 0.2f, true),
      look("green", "Green", engine::color::kGreen, 1.2f, true),
      look("red", "Red", engine::color::kRed, 4.1f, false),
      look("yellow", "Yellow", engine::color::kYellow, 5.1f, false),
  };
  // The index is the distance from Blue, so the enum must run Blue, Green, Red, Yellow without
  // gaps and the rows above must keep that order. Any other colour makes at() throw.
  return kLooks.at(static_cast<int>(color) - static_cast<int>(playerColor::Blue));
}

std::optional<playerColor> colorOfSeat(std::string_view code) {
  const int number = base::toInt(code);
  // Codes count from 1 and the array from 0: "3" gives index 2, Red.
  if (number < 1 || number > std::ssize(kPlayerColors)) return std::nullopt;
  return kPlayerColors[number - 1];
}

}  // namespace SnakeLadder
