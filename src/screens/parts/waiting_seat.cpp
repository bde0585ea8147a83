/*
 * Shows a seat at a table that is still looking for a player, then the player who takes it. The
 * constructor sets up the empty name and money labels together with a spinning ring, a search text
 * and a sweeping glow. seat() takes the search parts away and fills in the rest.
 */
#include "screens/parts/waiting_seat.h"

#include "engine/actions.h"
#include "engine/random.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "services/game_helper.h"
#include "ui/motions.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

namespace screens {

using namespace engine;
using namespace engine::actions;

namespace {

const std::string kSearchPictures = "Session_Screen/VynLorba_sessionsscreen_findingfriends_";
constexpr float kRingDepth = 10000;
constexpr int kRingTag = 10;

}  // namespace

ProfileFrame::ProfileFrame()
    : Sprite(ui::picture::kPortraitPlate),
      m_pictureFrame(ui::addSprite(*this, ui::picture::kPortraitFrame, {.at = centre(), .z = 1})),
      m_avatar(ui::RoundAvatar::addTo(m_pictureFrame, 77, 170)) {
  // The frame picture stands in for the portrait until showPictureOf() replaces it.
  m_avatar.show(ui::picture::kPortraitFrame);
}

void ProfileFrame::showPictureOf(const std::string& playerId) { m_avatar.show(shell().getSpriteForId(playerId)); }

WaitingSeat::WaitingSeat() {
  // On the avatar, in front of everything else on the screen.
  m_ring = ui::addSprite(m_avatar.picture(), ui::picture::kLoadingRing,
                         {.at = {width() / 2 - 5, height() / 2 - 5}, .globalZ = kRingDepth, .tag = kRingTag});
  m_ring->run(ui::spin(30, 0.1s));

  const Vec2 beside{width() - 50, height() / 2};
  // The box outlives the search, because it holds the name and money labels. It lies behind the
  // search bar, and both lie behind the plate.
  Sprite& box =
      ui::addSprite(*this, kSearchPictures + "placeholder.png", {.at = beside, .anchor = anchor::kLeft, .z = -2});
  m_name = &ui::addZelvoLabel(box, "", {.size = 25}, {.at = box.point(0.5, 0.6)});
  m_money = &ui::addLabel(box, "", {.size = 25}, {.at = box.point(0.5, 0.3)});
  m_searchText = ui::addLabel(box, "SEARCHING...", {.size = 25}, {.at = box.point(0.5, 0.7)});

  m_searchBar =
      ui::addSprite(*this, kSearchPictures + "searchbar.png", {.at = beside, .anchor = anchor::kLeft, .z = -1});
  const Vec2 start = m_searchBar->point(0, 0.5);
  Sprite& glow =
      ui::addSprite(*m_searchBar, kSearchPictures + "searchbar_glow.png", {.at = start, .anchor = anchor::kLeft});
  // Each seat has a pace of its own, so that the three drift apart.
  const Seconds sweep(1.75 + randomBetween(-0.05, 0.09));
  // The glow travels until its right edge meets the bar's, then jumps back: with a bar 300 wide
  // and a glow 60 wide it moves 240. One sweep takes between 1.70 and 1.84 seconds.
  glow.run(forever(sequence(moveBy(sweep, {m_searchBar->width() - glow.width(), 0}), place(start))));
}

void WaitingSeat::seat(const VYN_Tasks::PlayerInfoStruct& player, bool showMoney) {
  // Removing the bar takes its child, the glow, and the endless sweep with it.
  for (const Weak<>& searching : {m_ring, m_searchText, m_searchBar}) searching.remove();
  m_playerId = player.playerid;
  showPictureOf(m_playerId);
  m_name->setString(GameHelper::getTrimmedStringWithRange(player.name, 15));
  m_money->setString(fullChips(player.money_left));
  // The amount is filled in even when it is hidden.
  m_money->setVisible(showMoney);
}

}  // namespace screens
