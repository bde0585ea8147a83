#include "screens/achievement_layer.h"

#include <algorithm>

#include "base/text.h"
#include "engine/progress_timer.h"
#include "integrations/facebook_handler.h"
#include "protocol/table/tasks_manager.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/logic/reward_figures.h"
#include "services/configuration.h"
#include "services/game_helper.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace screens;
using Achievement = AchievementLayer::Achievement;

namespace {

constexpr const char* kLocked = "locked";
constexpr const char* kInProgress = "inprogress";
constexpr const char* kUnlocked = "unlocked";
constexpr const char* kClaimed = "claimed";
constexpr const char* kShared = "shared";
// Where the name and the description begin on a row.
constexpr float kTextLeft = 85;

std::string pictureNamed(const char* name) {
  return base::format("Achievement_Screen/VynLorba_achievement_%s.png", name);
}

std::string shownName(const Achievement& achievement) {
  return base::toUpper(GameHelper::getTrimmedStringWithRange(achievement.name, 19));
}

// Places are from the button's middle.
struct RewardButton {
  const char* picture;
  const char* caption;
  Vec2 captionAt;
  Vec2 amountAt;
  Vec2 coinAt;
  float coinScale;
};
constexpr RewardButton kClaimButton{"claimit_button", "CLAIM", {0, 10}, {10, -12}, {-25, -10}, 0.5};
constexpr RewardButton kShareButton{"fbshare_button", "SHARE", {20, 8}, {28, -15}, {0, -15}, 0.6};

// A large reward runs over its coin: the places are the button's own.
void addRewardButton(Node& row, const RewardButton& look, const std::string& reward, MenuItem::Handler handler) {
  MenuItem& button = ui::addButton(row, pictureNamed(look.picture), std::move(handler), {.at = row.point(1, 0.5)});
  ui::addZelvoLabel(button, look.caption, {.size = 20}, {.at = button.centre() + look.captionAt});
  ui::addSprite(button, ui::picture::kCoin, {.at = button.centre() + look.coinAt, .scale = look.coinScale});
  ui::addLabel(button, shortChips(reward), {.size = 25, .color = color::kYellow},
               {.at = button.centre() + look.amountAt});
}

void addProgressBar(Node& row, const Achievement& achievement) {
  const auto percentage = progressPercentage(achievement.progress_numerator, achievement.progress_denominator);
  if (!percentage) return;
  Node& frame = ui::addSprite(row, pictureNamed("progressbar_placeholder"), {.at = row.point(1, 0.5)});
  frame
      .add(std::make_unique<ProgressTimer>(pictureNamed("progress_fill"), ProgressTimer::Type::kBar),
           {.at = frame.centre()})
      .setPercentage(*percentage);
  Node& glass = ui::addSprite(frame, pictureNamed("progressbar_glass"), {.at = frame.centre()});
  ui::addLabel(glass, achievement.progress_numerator + "/" + achievement.progress_denominator, {.size = 25},
               {.at = {glass.width() - 10, -18}, .anchor = anchor::kRight});
}

void addCompletedMark(Node& row) {
  Node& glow = ui::addSprite(row, pictureNamed("completed_glow"));
  glow.setPosition({row.width() - 0.2 * glow.width(), row.height() / 2});
  ui::addSprite(glow, pictureNamed("completed"), {.at = glow.centre()});
}

}  // namespace

void AchievementLayer::setList(std::shared_ptr<const VYN_Tasks::AchievementsStruct> list) {
  m_list = list ? std::move(list) : std::make_shared<VYN_Tasks::AchievementsStruct>();
}

void AchievementLayer::getallAchievementList() { setList(shell().getAchievementStruct()); }

std::vector<Achievement> AchievementLayer::sortAchievementList() const {
  std::vector<Achievement> sorted = m_list->achievements;
  std::ranges::stable_partition(sorted, [](const Achievement& achievement) { return achievement.status != kLocked; });
  return sorted;
}

const Achievement* AchievementLayer::achievementAt(int index) const {
  return index >= 0 && index < std::ssize(m_list->achievements) ? &m_list->achievements[index] : nullptr;
}

void AchievementLayer::onEnter() {
  ui::addBackground(*this, ui::picture::kScreenBackground);
  ui::addSprite(*this, pictureNamed("title"), {.at = {width() / 2, height() - 50}});
  ui::addCornerButton(*this, backButton);

  const Size cell{width(), pictureSize(picture::kStoreRow).height + 30};
  TableView::Rows rows{.count = [this] { return static_cast<int>(m_list->achievements.size()); },
                       .cellSize = [cell](int) { return cell; },
                       .fill = [this](Node& empty, int index) { fillCell(empty, index); }};
  m_table = &add(std::make_unique<TableView>(Size{width(), height() - 100}, std::move(rows)));
}

void AchievementLayer::fillCell(Node& cell, int index) {
  const Achievement& achievement = m_list->achievements[index];
  Sprite& row = ui::addSprite(cell, picture::kStoreRow, {.at = cell.centre()});
  auto& icon = row.add(std::make_unique<ui::RoundAvatar>(65, 145), {.at = {20, row.height() / 2}});
  icon.show("Achievement_Screen/VynLorba_achievements_icon.png");
  m_pictures.load(achievement.url, icon.picture());

  ui::addZelvoLabel(row, shownName(achievement), {.size = 20},
                    {.at = {kTextLeft, 0.6 * row.height()}, .anchor = anchor::kLeft});
  ui::addZelvoLabel(row, base::toLower(GameHelper::getTrimmedStringWithRange(achievement.description, 25)),
                    {.size = 20}, {.at = {kTextLeft, 0.32 * row.height()}, .anchor = anchor::kLeft});

  if (achievement.status == kLocked) {
    graySprite(&row);
    graySprite(&icon.picture());
  } else if (achievement.status == kInProgress) {
    addProgressBar(row, achievement);
  } else if (achievement.status == kUnlocked) {
    addRewardButton(row, kClaimButton, achievement.reward, [this, index] { claimItButtonSelector(index); });
  } else if (achievement.status == kClaimed) {
    addRewardButton(row, kShareButton, achievement.share_reward, [this, index] { facebookShareSelector(index); });
  } else if (achievement.status == kShared) {
    addCompletedMark(row);
  }
}

void AchievementLayer::graySprite(Sprite* sprite) {
  if (sprite) sprite->setGrey(true);
}

// The shell may have a newer list by now: the change is made there, and the reload moves on to that list.
void AchievementLayer::setStatus(int index, const std::string& status) {
  shell().setAchievementStatus(m_list->achievements[index].id, status);
}

void AchievementLayer::reloadKeepingOffset() {
  if (auto current = shell().getAchievementStruct()) m_list = std::move(current);
  m_table->reloadData();
}

void AchievementLayer::claimItButtonSelector(int index) {
  playClick();
  const Achievement* achievement = achievementAt(index);
  if (!achievement) return;
  VYN_Tasks::TasksManager::getInstance().claimAchievement(achievement->id);
  shell().showMessageDialog(POPUP_INFO, "Achievement Claimed\n" + shortChips(achievement->reward) + " Coins Credited");
  setStatus(index, kClaimed);
  reloadKeepingOffset();
}

void AchievementLayer::facebookShareSelector(int index) {
  playClick();
  if (AppShell::isLoggedInViaGuest()) return offerSocialLogin("Login via Facebook to share Achievement");
  const Achievement* achievement = achievementAt(index);
  if (!achievement) return;
  const std::string link = shell().configured(&VYN_Tasks::GameConfigStruct::ach_share_url,
                                              zelvo::configuration().homePage + "/vyn/vyn.php?");
  FacebookHandler::getInstance().share(app::kGameTitle, shownName(*achievement), link,
                                       [screen = Weak(*this), index](bool shared) {
                                         if (screen) screen->onShareResult(index, shared);
                                       });
}

void AchievementLayer::onShareResult(int index, bool shared) {
  if (!achievementAt(index)) return;
  if (!shared) return shell().showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Achievement not shared to facebook", 3);
  shell().sharedAchievementDetails(index);
  setStatus(index, kShared);
  updateSharedAchievementOnServer(index);
  shell().showMessageDialogWithTimeout(
      POPUP_TIMED_SUCCESS,
      "Achievement Shared to Facebook\n" + shortChips(m_list->achievements[index].share_reward) + " Coins credited", 3);
  reloadKeepingOffset();
}

void AchievementLayer::updateSharedAchievementOnServer(int index) const {
  if (const Achievement* achievement = achievementAt(index)) {
    VYN_Tasks::TasksManager::getInstance().shareAchievement(achievement->id);
  }
}

void AchievementLayer::backButton() {
  playClick();
  shell().saveLastOpenLayer("");
  shell().removeAllLayerPtrs();
}
