/*
 * Holds work back until an engine event next fires, then runs it once. The main-menu variant
 * discards the work if the next scene created is a different one.
 */
#include "app/scene_events.h"

#include "engine/director.h"
#include "engine/events.h"
#include "screens/main_menu_scene.h"

namespace app {

void onceOn(const char* event, std::function<void()> work) {
  engine::events::addListener(event, [event, work = std::move(work)](engine::Node*) {
    engine::events::removeListeners(event);
    work();
  });
}

void onceOnMainMenu(std::function<void()> work) {
  onceOn(kSceneCreated, [work = std::move(work)] {
    if (engine::director().content<MainMenuScene>()) work();
  });
}

}  // namespace app
