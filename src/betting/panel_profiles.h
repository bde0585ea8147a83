#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/model/table_state.h"
#include "protocol/table/table_records.h"

namespace betting {

// The four players along the betting panel's bottom strip, each with their square and their chips. Every update reads
// the table's seats anew.
class PanelProfiles : public engine::Node {
 public:
  explicit PanelProfiles(float width);

  // Shows the colours that have a seat, and hides the others.
  void updateImages();
  void updateInfo();
  void updateAvatars();

  // Stops the profile that was moving, and starts that player's, if there is one.
  void animatePlayerProfileOnTurn(const std::string& playerId);
  void stopAnimatingPlayerProfileOnTurn();

 private:
  struct Profile {
    SnakeLadder::playerColor color;
    engine::Sprite& frame;
    engine::Sprite& portrait;
    engine::Label& square;
    engine::Label& chips;
    std::string playerId;  // Empty while the colour has no seat.
  };

  void createPlayerProfile(SnakeLadder::playerColor color, float x);
  void forEachSeat(const std::function<void(Profile&, const VYN_Tasks::PlayerInfoStruct&)>& update);

  std::vector<Profile> m_profiles;
};

}  // namespace betting
