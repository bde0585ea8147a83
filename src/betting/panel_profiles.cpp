/*
 * Four profiles are built once, in the constructor, and reused for as long as the panel lives.
 * updateImages() matches them to the seated players, while updateInfo() and updateAvatars()
 * rewrite parts of them; all three reach the seats through forEachSeat(), which pairs a seat with
 * a profile by colour. The turn animation finds its profile by the player id that updateImages()
 * stored, so it has nobody to move until that has run.
 */
#include "betting/panel_profiles.h"

#include <algorithm>

#include "betting/figures.h"
#include "betting/look.h"
#include "engine/actions.h"
#include "game/game_play.h"
#include "game/table_access.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace betting {

using namespace engine;
using namespace engine::actions;
using SnakeLadder::playerColor;
using VYN_Tasks::PlayerInfoStruct;

namespace {

constexpr const char* kChipsPlate = "bettingPanel/ChipsAmount.png";

void showChips(Label& label, const std::string& text) { label.setString(text); }

}  // namespace

PanelProfiles::PanelProfiles(float width) {
  // Centres are counted in frame widths from the nearer edge. With a frame 100 wide and a panel
  // 800 wide they fall at 60, 180, 620 and 735.
  const float frame = holderSize().width;
  createPlayerProfile(playerColor::Blue, 0.6f * frame);
  createPlayerProfile(playerColor::Green, 1.8f * frame);
  createPlayerProfile(playerColor::Red, width - 1.8f * frame);
  createPlayerProfile(playerColor::Yellow, width - 0.65f * frame);
}

void PanelProfiles::createPlayerProfile(playerColor color, float x) {
  Sprite& frame = ui::addSprite(*this, panelLookOf(color).holder);
  frame.setPosition({x, frame.height() / 2 + 20});
  Sprite& portrait = ui::addSprite(frame, picture::kDefaultAvatar, {.at = frame.centre()});
  Sprite& box = ui::addSprite(frame, panelLookOf(color).squareBox, {.at = frame.point(1, 1), .anchor = {0.75, 0.65}});
  Label& square = ui::addLabel(box, "", {.size = 28}, {.at = box.point(0.475, 0.5)});
  Sprite& plate = ui::addSprite(frame, kChipsPlate, {.at = frame.point(0.5, 0)});
  Label& chips = ui::addLabel(plate, "", {.size = 20, .color = color::kYellow},
                              {.at = plate.point(0.3, 0.5), .anchor = anchor::kLeft});
  // Growing the vector moves these references, not the sprites and labels they refer to.
  m_profiles.push_back({.color = color, .frame = frame, .portrait = portrait, .square = square, .chips = chips});
}

// A seat whose colour matches no profile is passed over, and if two seats share a colour the later
// one overwrites the earlier.
void PanelProfiles::forEachSeat(const std::function<void(Profile&, const PlayerInfoStruct&)>& update) {
  for (const PlayerInfoStruct& seat : SnakeLadder::GamePlay::getPlayerInfoinInfiniteMode()) {
    for (Profile& profile : m_profiles) {
      if (SnakeLadder::colorOfSeat(seat.playercolor) == profile.color) update(profile, seat);
    }
  }
}

void PanelProfiles::updateImages() {
  // Every profile is emptied first, so that a colour whose player has left does not stay on show
  // or answer to the old id.
  for (Profile& profile : m_profiles) {
    profile.frame.setVisible(false);
    profile.playerId.clear();
  }
  forEachSeat([](Profile& profile, const PlayerInfoStruct& seat) {
    profile.frame.setVisible(true);
    profile.playerId = seat.playerid;
    profile.square.setString(seat.position);
    showChips(profile.chips, seat.money_left);
  });
  updateAvatars();
}

// Visibility and ids stay as they were: a colour seated since the last updateImages() gets its
// figures, but its frame remains hidden.
void PanelProfiles::updateInfo() {
  forEachSeat([](Profile& profile, const PlayerInfoStruct& seat) {
    profile.square.setString(seat.position);
    showChips(profile.chips, shortChips(seat.money_left));
  });
}

// The default picture takes on the player's.
void PanelProfiles::updateAvatars() {
  forEachSeat([](Profile& profile, const PlayerInfoStruct& seat) {
    profile.portrait.setTexture(SnakeLadder::avatarOf(seat.playerid)->texture());
  });
}

void PanelProfiles::animatePlayerProfileOnTurn(const std::string& playerId) {
  // Stopping comes before the search, so an id without a profile leaves all four at rest, and
  // repeated calls do not pile up actions.
  stopAnimatingPlayerProfileOnTurn();
  const auto profile = std::ranges::find(m_profiles, playerId, &Profile::playerId);
  if (profile == m_profiles.end()) return;
  profile->frame.run(forever(ui::scaleSteps({{1s, 1.1}, {0.8s, 1}})));
  profile->frame.run(ui::shake());
  profile->frame.run(ui::wobble());
}

// The frames stay where their shake left them.
void PanelProfiles::stopAnimatingPlayerProfileOnTurn() {
  for (const Profile& profile : m_profiles) {
    profile.frame.stopAllActions();
    // An action stopped midway leaves its last scale and angle behind, so both are put back by
    // hand.
    profile.frame.apply({.scale = 1, .rotation = 0});
  }
}

}  // namespace betting
