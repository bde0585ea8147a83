#include "screens/slider_page_view.h"

#include "base/text.h"
#include "engine/director.h"
#include "engine/scroll_view.h"
#include "screens/common/lobby_actions.h"
#include "screens/main_menu_scene.h"
#include "ui/widgets.h"

using namespace engine;

namespace {

constexpr int kPages = 9;
constexpr ui::TextStyle kText{.size = 30, .color = color::kYellow};
// The strip, the pages and SKIP stand above the background.
constexpr int kFrontZ = 10;

}  // namespace

void SliderPageView::onEnter() {
  screens::shell().setShowingPageView(true);
  swallowTouches();
  const Node& background = ui::addBackground(*this, ui::picture::kMenuBackground);
  Node& strip = ui::addSprite(*this, "tutorial/Vyn_tutorial_swipe_next_black.png",
                              {.at = point(0.5, 0), .anchor = anchor::kBottom, .z = kFrontZ});
  strip.setScaleX(background.scaleX());
  m_hint = &ui::addLabel(strip, "", kText, {.at = strip.centre()});

  PageView& pages = add(std::make_unique<PageView>(size()), {.z = kFrontZ});
  pages.setColor(color::kGrey);
  for (int number = 1; number <= kPages; ++number) {
    ui::addSprite(pages.addPage(), base::format("tutorial/vynTutorial-0%d.png", number),
                  {.at = centre() + Vec2{0, strip.height()}});
  }
  pages.setPageListener([this](int page) { pageViewEvent(page); });
  addSkipButton(strip.size());
  pageViewEvent(0);
}

void SliderPageView::addSkipButton(Size strip) {
  MenuItem& skip =
      ui::addButton(*this, "tutorial/skipLabelSprite.png", "", [this] { skipButtonPressed(); }, {.z = kFrontZ});
  // The item takes a fifth of the strip, whatever its picture's size, and the caption its middle.
  skip.setSize({0.2 * strip.width, strip.height});
  skip.setPosition({width() - skip.width() / 2 - 30, skip.height() / 2 + 10});
  m_skipCaption = &ui::addLabel(skip, "", kText, {.at = skip.centre()});
}

void SliderPageView::pageViewEvent(int page) {
  const bool last = page == kPages - 1;
  m_skipCaption->setString(last ? "CLOSE" : "SKIP");
  m_hint->setString(last ? "" : "SWIPE FOR NEXT");
}

void SliderPageView::skipButtonPressed() {
  screens::playClick();
  auto* menu = director().content<MainMenuScene>();
  if (!menu) return;
  removeFromParent();
  menu->playButtonCallback();
}
