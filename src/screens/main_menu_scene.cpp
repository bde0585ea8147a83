// How the main menu looks. What its buttons do is in main_menu_scene_buttons.cpp.

#include "screens/main_menu_scene.h"

#include <algorithm>

#include "app/scene_events.h"
#include "app/settings_keys.h"
#include "base/text.h"
#include "engine/actions.h"
#include "engine/events.h"
#include "engine/settings.h"
#include "integrations/first_visit.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/common/server_switch.h"
#include "screens/parts/player_header.h"
#include "services/game_sound_manager.h"
#include "ui/motions.h"
#include "ui/style.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;

namespace {

constexpr float kMargin = 10;
constexpr int kServerPanelZ = 1000;
constexpr const char* kSwitchPicture = "avatar_screen/switchServer.png";

// The column of play buttons; a social player's is tighter, to make room for the challenge button.
struct Column {
  float top;    // A share of the screen's height.
  float pitch;  // In button heights.
};
// On a screen 1000 high with buttons 100 high, a guest's two buttons stand at 470 and 350; a
// social player's stand at 475 and 365, with the challenge button at 255.
constexpr Column kGuestColumn{0.47, 1.2};
constexpr Column kSocialColumn{0.475, 1.1};

std::string unreadAchievements() { return std::to_string(settings().getInt(app::kUnreadAchievementCountKey)); }

}  // namespace

// The order matters. The parts are created first, because the refresh and animation steps use
// their pointers. Keys are taken and the scene is announced only when everything stands.
// updatePlayButton() comes after updateFbIcon(), since both set the height of the first play
// button and the shell's records must have the last word.
void MainMenuScene::onEnter() {
  ui::addBackground(*this, ui::picture::kMenuBackground);
  createTitles();
  m_header = &add(std::make_unique<PlayerHeader>(storeButtonSelector, playerDetailSelector), {.z = 1});
  createBottomButtons();
  createPlayButtons();
  refreshPlayerAvatar();
  updateFbIcon();
  createServerChangeEditBox();
  runMainMenuAnimation();
  m_header->runShopButtonAnimation();
  takeKeys();

  events::dispatch(app::kSceneCreated, this);
  zelvo::reportFirstVisit(std::string(app::kFirstTimeMainSceneKey), "First time Main Screen");
  AppShell::processDeepLinkReferralCode();
  GameSoundManager::getInstance().playMainMenuBgMusic();
  updatePlayButton();
}

void MainMenuScene::createTitles() {
  const Placement top{.at = {width() / 2, height() - 5}, .anchor = anchor::kTop, .z = 1};
  Node& title = ui::addSprite(*this, ui::picture::kTitle1, top);
  ui::alternate(*this, "titles", title, ui::addSprite(*this, ui::picture::kTitle2, top));
}

void MainMenuScene::createBottomButtons() {
  // Makes a button at scale 0, to be popped in later, with its full-size lower edge kMargin above
  // the bottom of the screen. The callers below set x; the Facebook button gets a whole new
  // position instead.
  const auto addButton = [this](const char* name, MenuItem::Handler handler) {
    MenuItem& button = ui::addButton(*this, base::format("main_menu/VynLorba_mainmenu_%s_button.png", name),
                                     std::move(handler), {.scale = 0, .z = 1});
    button.setY(button.height() / 2 + kMargin);
    return &button;
  };
  m_facebookButton = addButton("facebook", [this] { facebookLogin(); });
  m_leaderboardButton = addButton("leaderboard", leaderBoardButtonSelector);
  m_inviteButton = addButton("invite", [this] { inviteButtonSelector("invite"); });
  m_settingsButton = addButton("settings", settingSelector);
  m_achievementButton = addButton("achievement", achievementButtonSelector);

  m_facebookButton->setPosition(point(0.5, 0.28));
  m_facebookButton->setVisible(false);  // updateFbIcon() shows it to a guest.
  // Settings and invite are laid out from the left edge, achievement and leaderboard from the
  // right. With buttons 100 wide on a screen 1000 wide, their centres are at 60, 160, 940 and 840.
  // Each inner button reads the x of its outer neighbour, which must be set first.
  m_settingsButton->setX(kMargin + m_settingsButton->width() / 2);
  m_inviteButton->setX(m_settingsButton->x() + m_inviteButton->width());
  m_achievementButton->setX(width() - kMargin - m_achievementButton->width() / 2);
  m_leaderboardButton->setX(m_achievementButton->x() - m_leaderboardButton->width());

  // The badge is a child of the button and so moves and scales with it. Its stored flag carries
  // the notice over from an earlier menu.
  m_badge = &ui::addSprite(
      *m_achievementButton, "main_menu/VynLorba_mainmenu_alert_badge.png",
      {.at = m_achievementButton->point(0.75, 0.25), .visible = settings().getBool(app::kUnreadAchievementsKey)});
  m_badgeCount = &ui::addLabel(*m_badge, unreadAchievements(), {.size = 20}, {.at = m_badge->centre()});
}

// Each waits off the screen; updateFbIcon() gives them their heights.
void MainMenuScene::createPlayButtons() {
  m_playPicture = &ui::addSprite(*this, "main_menu/VynLorba_mainmenu_play_button.png");
  m_playPicture->setPosition({width() / 2 + 5, height() + m_playPicture->height() + 100});

  const auto addButton = [this](const char* caption, float offset, MenuItem::Handler handler) {
    MenuItem& item = ui::addButton(*this, "main_menu/VynLorba_mainmenu_playicon_button.png", std::move(handler),
                                   {.at = {width() / 2 + offset, 0}});
    // Anchored on the left, so captions of different lengths start at the same place when
    // updatePlayButton() changes them.
    return PlayButton{&item, &ui::addLabel(item, caption, {.size = 30, .color = color::kYellow},
                                           {.at = item.point(0.375, 0.5), .anchor = anchor::kLeft})};
  };
  // Index 0 is the upper button and slides in from the left; index 1 is the lower and comes from
  // the right. These captions and handlers hold until updatePlayButton() finds a record for the
  // button.
  m_playButtons = {addButton("ENDLESS", -kSlideDistance, [this] { playInfiniteButton(); }),
                   addButton("CLASSIC", kSlideDistance, [this] { playButton(); })};
  if (AppShell::isLoggedInViaFacebook()) createChallengeButton(width() / 2 - kSlideDistance);
}

void MainMenuScene::createChallengeButton(float x) {
  m_challengeButton = &ui::addButton(*this, "main_menu/VynLorba_newmainmenu_challenge_button.png",
                                     [this] { inviteButtonSelector("challenge"); }, {.at = {x, 0}});
}

void MainMenuScene::createServerChangeEditBox() {
  m_serverPanel = &add(std::make_unique<ServerSwitchPanel>(), {.visible = false, .z = kServerPanelZ});
  m_switchButton = std::make_unique<MenuItem>(kSwitchPicture, kSwitchPicture, [this] { switchServerPressed(); });
  m_switchButton->setVisible(false);
  m_switchButton->setEnabled(false);
  // Placed by its own size: a button of 100 by 50 lands at 60, 90.
  m_switchButton->setPosition(m_switchButton->point(0.5, 1.6) + Vec2{kMargin, kMargin});
}

void MainMenuScene::createPromoBaner() {
  MenuItem& banner = ui::addButton(*this, "main_menu/VynLorba_mainmenu_promotional_button.png", promoBannerSelector,
                                   {.at = point(1, 0.66), .anchor = anchor::kRight});
  ui::addSprite(banner, "main_menu/VynLorba_mainmenu_promotional_text.png", {.at = banner.centre()});
}

void MainMenuScene::runMainMenuAnimation() {
  // The bounce goes 20 up and 20 down again, so the picture ends exactly where moveTo() put it.
  m_playPicture->run(
      sequence(moveTo(0.2s, point(0.5, 0.66) + Vec2{5, 0}), ui::moveSteps({{0.1s, {0, 20}}, {0.1s, {0, -20}}})));
  m_header->rise();

  const auto after = [](Seconds wait, Node* node, Action action) {
    // A guest has no challenge button, so a null node is passed over.
    if (node) node->run(sequence(delay(wait), std::move(action)));
  };
  // This button starts larger than full size, while the other bottom buttons wait at scale 0.
  m_achievementButton->setScale(1.3);
  after(0.2s, m_achievementButton, ui::popIn());
  // The Facebook button is popped in even while hidden, so that it is not still at scale 0 if
  // updateFbIcon() shows it later.
  for (Node* button : {m_leaderboardButton, m_settingsButton, m_facebookButton}) after(0.3s, button, ui::popIn());
  after(0.4s, m_inviteButton, ui::popIn());
  after(0.4s, m_playButtons[0].item, slideIn(1));
  after(0.4s, m_playButtons[1].item, slideIn(-1));
  after(0.4s, m_challengeButton, slideIn(1));
}

// Also ends a wait: the loading dialog goes once the header has been brought up to date.
void MainMenuScene::refreshPlayerAvatar() {
  m_header->showNameAndPicture();
  updateChips();
  shell().removeLoadingDialog();
}

void MainMenuScene::updateChips() { m_header->showCoinsAndLevel(); }

// Sets the heights for the kind of login, and can be called again when that changes. A guest gets
// the Facebook button; a social player gets the challenge button below the other two.
void MainMenuScene::updateFbIcon() {
  const bool social = AppShell::isLoggedInViaFacebook();
  const Column column = social ? kSocialColumn : kGuestColumn;
  Node& first = *m_playButtons[0].item;
  Node& second = *m_playButtons[1].item;
  first.setY(column.top * height());
  second.setY(first.y() - column.pitch * first.height());
  m_facebookButton->setVisible(!social);
  if (!social) return;

  // Reached when a guest becomes social while the menu is open. The entrance animation has already
  // run by then, so the button is made at the centre instead of to the side.
  if (!m_challengeButton) createChallengeButton(width() / 2);
  m_challengeButton->setY(second.y() - column.pitch * second.height());
}

void MainMenuScene::updatePlayButton() {
  const std::vector<PlayButtonInfoStruct> records = shell().getPlayButtonStatus();
  // Records beyond the two buttons are ignored, and a button without a record keeps its caption,
  // handler and visibility.
  for (std::size_t index = 0; index < std::min(records.size(), m_playButtons.size()); ++index) {
    const auto& [item, caption] = m_playButtons[index];
    caption->setString(base::toUpper(records[index].name));
    // The mode is copied into the handler as a bool, because the records are gone when this method
    // returns. A mode other than "classic" starts the endless game.
    item->setHandler(
        [this, classic = records[index].mode == "classic"] { classic ? playButton() : playInfiniteButton(); });
    item->setVisible(records[index].show);
  }
  if (records.size() < m_playButtons.size()) return;
  const Node& second = *m_playButtons[1].item;
  // With the lower button hidden, the upper one takes over its place, so no gap is left above the
  // space below.
  m_playButtons[0].item->setY(second.isVisible() ? kGuestColumn.top * height() : second.y());
}

// To show the badge, the caller must have stored the new count already, because it is read from
// the settings here. The flag is stored too, and createBottomButtons() reads it for the next menu.
void MainMenuScene::setAchievementNotification(bool show) {
  m_badge->setVisible(show);
  settings().setBool(app::kUnreadAchievementsKey, show);
  if (show) {
    m_badgeCount->setString(unreadAchievements());
  } else {
    settings().setInt(app::kUnreadAchievementCountKey, 0);
  }
  settings().flush();
}

void MainMenuScene::setStatusPlayButton(bool enabled) {
  for (const PlayButton& button : m_playButtons) button.item->setEnabled(enabled);
}

// Both buttons open the invite layer, so they are locked and released together; a guest may have
// only the first.
void MainMenuScene::setStatusInviteButton(bool enabled) {
  m_inviteButton->setEnabled(enabled);
  if (m_challengeButton) m_challengeButton->setEnabled(enabled);
}
