#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "records/leaderboard_records.h"
#include "screens/common/picture_requests.h"

namespace screens {

// One player on a leaderboard: rank, picture, name and money. It starts empty.
class RankRow : public engine::Sprite {
 public:
  // The local player's rows have a badge of their own; the one above the list sets its rank a little further right.
  enum class Kind { Player, Mine, MineAboveList };
  explicit RankRow(Kind kind);

  // Once for each row: the picture, then the texts, so that what is added between them lies under the texts.
  void showPicture(const LeaderInfoStruct& player, PictureRequests& pictures);
  void showTexts(const LeaderInfoStruct& player, int longestName, const std::string& money);
  engine::Node& pictureFrame() const { return m_frame; }

 private:
  engine::Sprite& m_frame;
  engine::Sprite& m_badge;
  engine::Sprite& m_coin;
  float m_rankX;  // a share of the badge's width
};

}  // namespace screens
