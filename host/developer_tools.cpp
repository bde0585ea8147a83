/*
 * Opens one of four developer tools by name over the running game. A caller takes a name from
 * developerToolNames and passes it to openDeveloperToolLater, which waits for a scene to be
 * created and then posts the tool's function from kTools to the game thread.
 */
#include "host/developer_tools.h"

#include <map>
#include <memory>

#include "app/scene_events.h"
#include "engine/director.h"
#include "engine/events.h"
#include "engine/game_thread.h"
#include "integrations/tools/change_server_ui_overlay.h"
#include "integrations/tools/profiler_ui_layer.h"
#include "integrations/tools/tutorial_overlay.h"
#include "screens/slider_page_view.h"
#include "services/configuration.h"
#include "services/web_manager.h"

namespace host {
namespace {

using engine::visibleSize;

// The share of the screen's height at which the main menu has room for a row of controls.
constexpr float kFreeRow = 0.545f;

// Without a content node the layer is not shown and is destroyed on return.
void showOnTop(std::unique_ptr<engine::Node> layer) {
  constexpr int kAboveTheLobby = 100;
  if (engine::Node* content = engine::director().content()) content->add(std::move(layer), {.z = kAboveTheLobby});
}

void openProfiler() {
  const engine::Size screen = visibleSize();
  zelvo::ProfilerUILayer::attachProfiler("developer@lorba.test", screen.height * kFreeRow, screen.point(1, 0.8), true);
}

void openServerSwitch() {
  const engine::Size screen = visibleSize();
  zelvo::ChangeServerUIOverlay::attachServerChanger(zelvo::configuration().liveDomain, screen.point(0.06, kFreeRow),
                                                    screen.height * kFreeRow, {}, true);
}

// The overlay shows only what is in the web cache, so the practice server's pages are fetched first.
void openPictureTutorial() {
  std::vector<std::string> pages;
  for (const char* page : {"1", "2", "3"})
    pages.push_back(zelvo::configuration().homePage + "/tutorial/" + page + ".png");

  // Each request gets its own copy of this function, so the count of answers still due is shared
  // through a pointer: it goes 3, 2, 1, 0, and the answer that brings it to 0 opens the overlay.
  // The answers themselves are not looked at.
  const auto showAfterTheLast = [pages, left = std::make_shared<std::size_t>(pages.size())](const zelvo::ZResponse&) {
    if (--*left > 0) return;
    auto overlay = TutorialOverlay::createTutorialLayer();
    overlay->setTutHelper(pages);
    showOnTop(std::move(overlay));
  };
  for (const std::string& url : pages) zelvo::WebManager::getInstance().getWebPage({url, showAfterTheLast});
}

// The map is sorted, so the names are listed alphabetically, from picture-tutorial to
// tutorial-slides.
const std::map<std::string, void (*)()> kTools = {
    {"profiler", openProfiler},
    {"server-switch", openServerSwitch},
    {"picture-tutorial", openPictureTutorial},
    {"tutorial-slides", [] { showOnTop(SliderPageView::createPageView()); }},
};

}  // namespace

std::vector<std::string> developerToolNames() {
  std::vector<std::string> names;
  names.reserve(kTools.size());
  for (const auto& [name, open] : kTools) names.push_back(name);
  return names;
}

// The main menu is the first scene to announce itself.
void openDeveloperToolLater(const std::string& name) {
  // The id exists only once addListener has returned, after the function has been made, so both
  // share a cell for it. The listener removes itself, so the tool opens once and not with every
  // scene. An unknown name throws std::out_of_range from `at` right here, before anything is
  // registered.
  const auto listener = std::make_shared<engine::events::ListenerId>();
  *listener = engine::events::addListener(app::kSceneCreated, [listener, open = kTools.at(name)](engine::Node*) {
    engine::events::removeListener(*listener);
    engine::postToGameThread(open);
  });
}

}  // namespace host
