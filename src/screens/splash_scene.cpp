/*
 * Plays the logo animation and then hands over to the login scene. One sequence on the logo drives
 * it all: the frames, the title sliding in while the holder shrinks, a pause, and last the two
 * flags that loadNextCallback checks and clears. The logo's sheet is loaded in onEnter and dropped
 * in onExit.
 */
#include "screens/splash_scene.h"

#include "engine/actions.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "services/game_sound_manager.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;

namespace {

constexpr const char* kLogoSheet = "spritesheets/Wombel_Splash_Animation.plist";
constexpr int kLogoFrames = 70;
// Above everything else that the holder carries.
constexpr int kLogoDepth = 800;

}  // namespace

void SplashScene::onEnter() {
  ui::addBackground(*this, ui::picture::kMenuBackground);
  Layer& holder = add(std::make_unique<Layer>(), {.at = centre(), .scale = 1.5});
  holder.setIgnoreAnchor(false);
  Sprite& title = ui::addSprite(*this, ui::picture::kTitle1, {.at = point(0.5, 0.125), .scale = 2, .opacity = 0});

  frame_cache::addSheet(kLogoSheet);
  Sprite& logo =
      holder.add(std::make_unique<Sprite>(frame_cache::find("zelvo_logo_1.png")), {.at = centre(), .z = kLogoDepth});
  Label& presents = ui::addZelvoLabel(holder, "PRESENTS", {.size = 30, .font = ui::font::kBold},
                                      {.at = point(0.62, 0.468), .opacity = 0});

  const auto bringInTitle = [this, &holder, &title, &presents] {
    presents.run(fadeIn(0.2s));
    title.run(spawn(fadeIn(0.2s), scaleTo(0.3s, 1), moveTo(0.4s, loginTitlePosition())));
    holder.run(spawn(scaleTo(0.3s, 0.5), moveTo(0.4s, point(0.5, 0.8))));
  };
  const auto leave = [this] {
    m_animationDone = m_readyToLeave = true;
    loadNextCallback();
  };
  // Frames 2 to 70 at 0.02 s each follow the still of frame 1 and take about 1.4 s. The 0.5 s
  // delay then outlasts the longest move in bringInTitle, 0.4 s, so nothing is still moving when
  // leave runs.
  logo.run(sequence(animate(frame_cache::range("zelvo_logo_", 2, kLogoFrames), 0.02s), call(bringInTitle), delay(0.5s),
                    call(leave)));
  GameSoundManager::getInstance().playZelvoLogoSound();
}

void SplashScene::onExit() {
  shell().resetPopUpWhenSwitchingScenes();
  frame_cache::removeSheet(kLogoSheet);
}

void SplashScene::loadNextCallback() {
  engineLog("done_Splash_Screen");
  if (!m_animationDone || !m_readyToLeave) return;
  // Cleared before the login scene is asked for, so a second call returns above.
  m_animationDone = m_readyToLeave = false;
  shell().setSplashStatus(false);
  shell().showLoginScene();
}

bool SplashScene::switchScene() {
  loadNextCallback();
  m_animationDone = true;
  return true;
}
