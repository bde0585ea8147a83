/*
 * Keeps the tokens on the board, the profiles on the bottom strip and the list of seats in step.
 * Each colour shows either a profile or a tagged empty holder, and addPlayer and vacate swap one
 * for the other. A player who leaves stays in m_seated but is filtered out by players(), on which
 * the lookups and the fan-out rest. A replaced player moves to m_parked until removeParked takes
 * the nodes away.
 */
#include "game/board/seats.h"

#include <algorithm>
#include <map>

#include "app/app_shell.h"
#include "base/numbers.h"
#include "game/board/stage.h"
#include "game/game_play.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using VYN_Tasks::PlayerInfoStruct;

namespace {

constexpr std::array<Vec2, 4> kFanOut{{{10, 0}, {-10, 0}, {-10, 15}, {10, 15}}};

// Lets the holder of a colour be found again among the children of the bottom strip without
// keeping a pointer to it.
int emptyHolderTag(playerColor color) { return static_cast<int>(color) + 101; }

}  // namespace

// The empty slots are filled after the seats.
void Seats::setPlayerWithImage(std::span<const PlayerInfoStruct> seats) {
  for (const PlayerInfoStruct& seat : seats) {
    if (const auto color = colorOfSeat(seat.playercolor)) m_seated.push_back(&addPlayer(seat, *color));
  }
  for (const playerColor color : kPlayerColors) {
    if (std::ranges::find(m_seated, color, &Player::getColor) == m_seated.end()) createEmptyPlayerProfileHolders(color);
  }
  adjustMultiplePlayersInSingleBox();
}

void Seats::setPlayerMoveAnimationsWithImageNames(const Frames& walk, const Frames& up, const Frames& ladder,
                                                  const Frames& snake) {
  Token::setPlayerMoveAnimationFrame(walk.pattern, walk.count);
  Token::setPlayerMoveUPAnimationFrame(up.pattern, up.count);
  Token::setPlayerMoveOnLadderAnimationFrame(ladder.pattern, ladder.count);
  Token::setPlayerMoveOnSnakeAnimationFrame(snake.pattern, snake.count);
}

bool Seats::addNewFriend(const PlayerInfoStruct& seat) {
  const auto color = colorOfSeat(seat.playercolor);
  if (!color) return false;

  Player* const newcomer = &addPlayer(seat, *color);
  // Also finds a player who has left, as vacate keeps the entry. The newcomer takes over the same
  // position in the list, so the seat order holds.
  const auto place = std::ranges::find(m_seated, *color, &Player::getColor);
  if (place == m_seated.end()) {
    m_seated.push_back(newcomer);
  } else {
    // Out of sight until the next endless turn takes it away; a roll may still be on its way to it.
    Player* const replaced = std::exchange(*place, newcomer);
    replaced->stopAllActions();
    replaced->setVisible(false);
    replaced->getPlayerProfile().setVisible(false);
    m_parked.emplace_back(*replaced);
  }
  return true;
}

void Seats::removeParked() {
  // The list is emptied before the loop, which runs over its own copy. An entry whose node is
  // already gone is skipped.
  for (const engine::Weak<Player>& parked : std::exchange(m_parked, {})) {
    if (!parked) continue;
    // The profile goes first, because it is reached through the token.
    parked->getPlayerProfile().removeFromParent();
    parked->removeFromParent();
  }
}

void Seats::vacate(Player& player) {
  player.leave();
  createEmptyPlayerProfileHolders(player.getColor());
}

Player& Seats::addPlayer(const PlayerInfoStruct& seat, playerColor color) {
  removeEmptyHolder(color);
  GameBoard& board = m_stage.board();
  // The profile is created before the token, which receives it in its constructor.
  return board.add(std::make_unique<Player>(seat, color, board, setPlayerProfile(seat.playerid, color)));
}

PlayerProfile& Seats::setPlayerProfile(const std::string& playerId, playerColor color) {
  PlayerProfile& profile = m_stage.bottom().add(std::make_unique<PlayerProfile>(playerId, color));
  // A profile that is added while a betting window is open must lie under the frame like the
  // others.
  profile.setUnderFrame(m_underFrame);
  if (isLocalPlayer(playerId)) {
    profile.setPlayerProfileChatBtn(m_onChatButton);
    GamePlay::getInstance().setMyTotalMoney(base::toInt64(AppShell::getDelegate()->getMoney()));
  }
  return profile;
}

void Seats::createEmptyPlayerProfileHolders(playerColor color) {
  // Clearing first keeps it to one holder for each colour, however often this is called.
  removeEmptyHolder(color);
  createEmptyPlayerProfileHolders(PlayerProfile::getAxisForPlayerProfileHolders(color)).setTag(emptyHolderTag(color));
}

Node& Seats::createEmptyPlayerProfileHolders(Vec2 point) {
  return ui::addSprite(m_stage.bottom(), picture::kEmptySeat, {.at = point, .globalZ = depth::kBottomStrip});
}

void Seats::removeEmptyHolder(playerColor color) { m_stage.bottom().removeChildByTag(emptyHolderTag(color)); }

// Returns a copy of the list, so a caller's loop is not upset when m_seated changes.
std::vector<Player*> Seats::players() const {
  std::vector<Player*> present = m_seated;
  std::erase_if(present, std::mem_fn(&Player::hasLeft));
  return present;
}

Player* Seats::find(const std::string& playerId) const {
  for (Player* const player : players()) {
    if (player->getPlayerInfo().id == playerId) return player;
  }
  return nullptr;
}

// Ids of players who are not here are dropped, so the result can be shorter than the list and its
// indexes need not match.
std::vector<Player*> Seats::findAll(std::span<const std::string> playerIds) const {
  std::vector<Player*> found;
  for (const std::string& id : playerIds) {
    if (Player* const player = find(id)) found.push_back(player);
  }
  return found;
}

void Seats::adjustMultiplePlayersInSingleBox() {
  std::map<int, std::vector<Player*>> bySquare;
  for (Player* const player : players()) bySquare[player->getCurrentPostion()].push_back(player);
  // Tokens on the start square are left where they are.
  bySquare.erase(kStartSquare);

  for (const auto& [square, group] : bySquare) {
    for (int index = 0; Player* const player : group) {
      // Three on a square get (10, 0), (-10, 0) and (-10, 15), with z from 0 to 2. A fifth would
      // take the first offset again, but lie higher. A lone token gets no offset, which brings it
      // back from an earlier fan-out.
      const Vec2 offset = group.size() > 1 ? kFanOut[index % kFanOut.size()] : Vec2{};
      player->apply({.at = player->standingPoint() + offset, .z = index++});
    }
  }
}

void Seats::setCrownOnLeader(const std::string& leaderId, bool animate) {
  if (leaderId.empty()) return;
  // Runs over m_seated, so players who have left lose the crown too. If the new leader is not
  // here, nobody wears it afterwards.
  for (Player* const player : m_seated) player->getPlayerProfile().removeCrown();
  if (Player* const leader = find(leaderId)) leader->getPlayerProfile().showCrown(animate);
}

void Seats::setUnderFrame(bool under) {
  // Remembered for the profiles that setPlayerProfile creates later.
  m_underFrame = under;
  for (Player* const player : m_seated) player->getPlayerProfile().setUnderFrame(under);
}

}  // namespace SnakeLadder
