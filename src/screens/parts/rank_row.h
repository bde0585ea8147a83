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
  // The local player's row has a badge of its own.
  explicit RankRow(bool isOwn);

  // Once for each row.
  void show(const LeaderInfoStruct& player, int longestName, const std::string& money, PictureRequests& pictures);
  engine::Node& pictureFrame() const { return m_frame; }

 private:
  engine::Sprite& m_frame;
  engine::Sprite& m_badge;
  engine::Sprite& m_coin;
};

}  // namespace screens
