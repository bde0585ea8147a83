/*
 * Gives the board short ways to the application's delegate, helper and clock, for the table model,
 * the local player, avatars, chip texts and remaining time. It caches nothing.
 */
#include "game/table_access.h"

#include "app/app_shell.h"
#include "base/clock.h"
#include "services/game_helper.h"

namespace SnakeLadder {

using namespace engine;

VYNGame* tableModel() { return AppShell::getDelegate()->getGameObject(); }

const VYN_Tasks::PlayerInfoStruct* mySeat() {
  VYNGame* const model = tableModel();
  return model ? model->seatOf(AppShell::getDelegate()->getMyJidString()) : nullptr;
}

bool isLocalPlayer(const std::string& playerId) { return playerId == AppShell::getDelegate()->getMyJidString(); }

std::unique_ptr<Sprite> avatarOf(const std::string& playerId) {
  return AppShell::getDelegate()->getSpriteForId(playerId);
}

Sprite& addAvatar(Node& frame, const std::string& playerId) {
  Sprite& avatar = frame.add(avatarOf(playerId), {.at = frame.centre(), .globalZ = frame.globalZ()});
  avatar.stretchTo(frame.size());
  return avatar;
}

std::string shortChips(std::int64_t amount) { return GameHelper::getChipsInShortFormat(amount); }

Seconds timeUntil(double end) {
  constexpr Seconds kMoment{0.1};
  // `end` is in seconds and the clock in milliseconds: 30.5 against 30000 leaves 0.5 s. Only a
  // negative rest is replaced; exactly zero is returned as it is.
  const Seconds left = Seconds(end) - std::chrono::milliseconds(base::Clock::unixMillis());
  return left < Seconds::zero() ? kMoment : left;
}

}  // namespace SnakeLadder
