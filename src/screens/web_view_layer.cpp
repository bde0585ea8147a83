/*
 * Shows a web page over the running scene, under a title bar with a turning icon for the time of
 * loading. The source given to open steers the rest: showCloseButton checks it to decide on a
 * visible way out, and backButton, shared by that button and the back key, checks it to pick what
 * the main menu does next.
 */
#include "screens/web_view_layer.h"

#include "app/layer_names.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/web_view.h"
#include "screens/common/lobby_actions.h"
#include "screens/leader_board_layer.h"
#include "screens/main_menu_scene.h"
#include "services/configuration.h"
#include "ui/motions.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kBarHeight = 67;
constexpr Color kBarColor{55, 53, 48};
constexpr int kLoadingIconTag = 10106;
constexpr int kLoadingIconZ = 10106;
constexpr int kCloseButtonZ = 1000;

}  // namespace

void WebViewLayer::open(const std::string& url, const std::string& title, const std::string& source) {
  Scene* scene = director().runningScene();
  if (!scene) return;
  auto page = createWebView();
  // Address and source go in before add because onEnter reads both, one to load the page and one
  // to decide on the close button. The title has to wait until after add, as onEnter creates its
  // label and setTitleToWebView does nothing without it.
  page->setURLToWebView(url.empty() ? zelvo::configuration().homePage : url);
  page->setSourceScreen(source);
  scene->add(std::move(page)).setTitleToWebView(title);
}

void WebViewLayer::onEnter() {
  acceptTouchesOnPopUp();
  add(std::make_unique<ColorLayer>(color::kBlack, 180));
  Node& bar = add(std::make_unique<ColorLayer>(kBarColor), {.at = {0, height() - kBarHeight}});
  bar.setSize({width(), kBarHeight});
  m_title = &ui::addZelvoLabel(bar, "WEB VIEW", {.size = 30, .color = color::kYellow}, {.at = bar.centre()});

  Sprite& icon = ui::addSprite(bar, "loadingicon.png", {.z = kLoadingIconZ, .tag = kLoadingIconTag});
  icon.setPosition({icon.width(), kBarHeight / 2});
  icon.run(ui::spin(360, 1s));
  showCloseButton(bar);

  // The page takes what the bar leaves: on a height of 720 it is 653 high and centred at 326.5, so
  // its top meets the bar.
  const Size page{width(), height() - kBarHeight};
  // The result flag is ignored: loaded or failed, the icon goes 2 s after the answer. It is held
  // weakly and tested when the delay is over, as it may have been removed by then.
  add(std::make_unique<WebView>(page), {.at = page.centre()}).loadUrl(m_url, [this, icon = Weak(icon)](bool) {
    run(sequence(delay(2s), call([icon] {
                   if (!icon) return;
                   icon->setVisible(false);
                   icon->stopAllActions();
                 })));
  });
}

void WebViewLayer::acceptTouchesOnPopUp() {
  setTouchListener({.began = [this](const Touch& touch) {
    const Vec2 at = toLocal(touch.location);
    // Being inside the layer matters only for the log; returning true claims touches that fall
    // outside as well.
    if (containsWorldPoint(touch.location))
      screens::engineLog(base::format("sprite began... x = %f, y = %f", at.x, at.y));
    return true;
  }});
}

void WebViewLayer::showCloseButton(Node& bar) {
  // Pages from other sources get no button and are left by the back key.
  if (m_source != kClassicTutorial && m_source != kEndlessTutorial && m_source != kPrivateTableTutorial) return;
  MenuItem& button = ui::addButton(bar, ui::picture::kRoundCloseButton,
                                   [this] {
                                     screens::playClick();
                                     backButton();
                                   },
                                   {.scale = 0.8, .z = kCloseButtonZ});
  button.setPosition({width() - button.width() / 2, kBarHeight / 2});
}

void WebViewLayer::setTitleToWebView(const std::string& title) {
  if (m_title) m_title->setString(title);
}

void WebViewLayer::backButton() {
  removeFromParent();
  auto* menu = director().content<MainMenuScene>();
  if (!menu) return;

  if (m_source == kClassicTutorial || m_source == kEndlessTutorial) {
    menu->setStatusPlayButton(true);
    m_source == kClassicTutorial ? menu->playButtonCallback() : menu->playInfiniteButtonCallback();
  } else if (m_source == kPrivateTableTutorial) {
    // The leaderboard may no longer be there, in which case closing the page does nothing more.
    if (auto* board = menu->childByTag<LeaderBoardLayer>(app::tag::kLeaderboard))
      board->challengeFriendsWithSelectedList();
  }
}
