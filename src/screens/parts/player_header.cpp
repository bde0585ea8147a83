/*
 * Builds the foot of the main menu below the screen, lifts it into place and fills it from the
 * shell. The store and profile buttons carry the labels and avatar as children, so moving the two
 * buttons moves everything. The texts start empty until the show methods are called.
 */
#include "screens/parts/player_header.h"

#include "base/text.h"
#include "engine/actions.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace screens {

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kWaitingY = -400;
constexpr ui::TextStyle kLevelStyle{.size = 24, .color = color::kYellow};

Action riseTo(Vec2 place) {
  // The bounces add up to zero, so the button comes to rest exactly at the given place.
  return sequence(moveTo(0.4s, place),
                  ui::moveSteps({{0.1s, {0, -20}}, {0.1s, {0, 20}}, {0.1s, {0, -10}}, {0.1s, {0, 10}}}));
}

// The caption "level", then the label that shows the level beside it.
Label& addLevel(MenuItem& profile) {
  ui::addLabel(profile, "level", kLevelStyle, {.at = profile.point(0.4, 1) + Vec2{0, 12}});
  return ui::addLabel(profile, "", kLevelStyle, {.at = profile.point(0.8, 1) + Vec2{0, 12}});
}

}  // namespace

// Members are initialised in the order of their declaration. The profile reads the store's
// position, and the avatar and labels need their parent button, so the fields must keep that
// order.
PlayerHeader::PlayerHeader(MenuItem::Handler onStore, MenuItem::Handler onProfile)
    : m_store(ui::addButton(*this, "main_menu/VynLorba_newmainmenu_store_button.png", std::move(onStore),
                            {.at = {width() / 2, kWaitingY}})),
      m_profile(ui::addButton(*this, ui::picture::kAvatarFrame, "", std::move(onProfile), {.at = m_store.position()})),
      m_avatar(ui::RoundAvatar::addTo(m_profile, kAvatarRadius, kAvatarFit)),
      m_coins(ui::addLabel(m_store, "", {.size = 25, .color = color::kYellow}, {.at = m_store.point(0.515, 0.4)})),
      m_level(addLevel(m_profile)),
      m_name(ui::addZelvoLabel(m_profile, "", {.size = 27, .color = color::kYellow},
                               {.at = m_profile.point(0.5, 1.3), .z = 1})) {}

void PlayerHeader::rise() {
  m_store.run(riseTo(point(0.5, 0.038)));
  // The profile stands 1.5 store heights higher: on a screen 1000 high with a store button 100
  // high, they rest at 190 and 38.
  m_profile.run(riseTo(point(0.5, 0.04) + Vec2{0, 1.5 * m_store.height()}));
}

void PlayerHeader::runShopButtonAnimation() {
  // Changes only the scale, so it can run alongside the move in rise().
  m_store.run(forever(ui::scaleSteps({{0.3s, 0.95}, {0.3s, 0.9}, {0.3s, 1}})));
}

void PlayerHeader::showNameAndPicture() {
  // Until the shell has the player's record, the name and picture stay as they are.
  if (!shell().getMineInfo()) return;
  m_avatar.show(shell().getSpriteForId(shell().getMyBareJid()));
  m_name.setString(base::toUpper(shell().getMyName()));
}

void PlayerHeader::showCoinsAndLevel() {
  m_coins.setString(shortChips(shell().getMoney()));
  m_level.setString(shell().getMyLevel());
}

}  // namespace screens
