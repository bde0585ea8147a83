/*
 * Builds one leaderboard row in three steps. The constructor places the frame, badge and coin for
 * the kind of row, showPicture() adds the avatar, and showTexts() adds the rank, name and money
 * beside those parts. The kind decides only the badge picture and where the rank stands on it.
 */
#include "screens/parts/rank_row.h"

#include "base/text.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "services/game_helper.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

namespace screens {

using namespace engine;

namespace {

struct Look {
  const char* badge;
  float rankX;
};

constexpr const char* kOwnBadge = "Leaderboard_screen/VynLorba_leaderboard_ownrank.png";

Look lookOf(RankRow::Kind kind) {
  switch (kind) {
    case RankRow::Kind::Player:
      return {"Leaderboard_screen/VynLorba_leaderboard_rank.png", 0.375};
    case RankRow::Kind::Mine:
      return {kOwnBadge, 0.375};
    case RankRow::Kind::MineAboveList:
      return {kOwnBadge, 0.41};
  }
  // Reached only by a value outside the three kinds; it has no badge picture.
  return {};
}

}  // namespace

// The badge and the coin are placed by the frame's size, so m_frame must stay declared before
// them. The badge is anchored on its right and lies behind the frame, so it sticks out to the
// left.
RankRow::RankRow(Kind kind)
    : Sprite("Leaderboard_screen/VynLorba_leaderboard_content_placeholder.png"),
      m_frame(ui::addSprite(*this, "Leaderboard_screen/VynLorba_leaderboard_profilepic_placeholder_1.png",
                            {.at = {10, height() / 2}})),
      m_badge(ui::addSprite(m_frame, lookOf(kind).badge,
                            {.at = {22, 0.45 * m_frame.height()}, .anchor = anchor::kRight, .z = -1})),
      m_coin(ui::addSprite(*this, ui::picture::kCoin,
                           {.at = {m_frame.x() + 0.8 * m_frame.width(), -6}, .anchor = anchor::kBottom})),
      m_rankX(lookOf(kind).rankX) {}

void RankRow::showPicture(const LeaderInfoStruct& player, PictureRequests& pictures) {
  // Each call adds a new avatar, and showTexts() likewise adds new labels, so a second call would
  // stack them.
  ui::RoundAvatar& avatar = ui::RoundAvatar::addTo(m_frame, 43, 94);
  // A player without an image address gets the shell's sprite for the id; otherwise the image is
  // requested for the avatar's picture node.
  player.image.empty() ? avatar.show(shell().getSpriteForId(player.user))
                       : pictures.load(player.image, avatar.picture());
}

void RankRow::showTexts(const LeaderInfoStruct& player, int longestName, const std::string& money) {
  // On a badge 200 wide, the rank is centred at 75, or at 82 for the row above the list.
  ui::addLabel(m_badge, player.rank, {.size = 32, .color = color::kBlack}, {.at = m_badge.point(m_rankX, 0.61)});
  ui::addZelvoLabel(*this, base::toUpper(GameHelper::getTrimmedStringWithRange(player.name, longestName)), {.size = 24},
                    {.at = {m_frame.boundingBox().right() + 20, height() - 12}, .anchor = anchor::kTopLeft});
  ui::addLabel(*this, money, {.size = 28}, {.at = {m_coin.boundingBox().right(), 7}, .anchor = anchor::kBottomLeft});
}

}  // namespace screens
