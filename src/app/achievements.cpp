/*
 * Keeps the client's copy of the achievement list, changes it as the server's messages come in,
 * and passes the news on to the achievement screen, the menu badge and toasts. The list is held by
 * shared pointer and its entries are changed in place, so whoever holds the same list sees the new
 * values, but an open table must still be reloaded to show them. Until a list has arrived,
 * messages about single achievements find no entry and change nothing.
 */
#include "app/achievements.h"

#include <algorithm>

#include "app/dialog_hub.h"
#include "app/overlay_host.h"
#include "app/settings_keys.h"
#include "app/toast_hub.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "engine/table_view.h"
#include "protocol/table/tasks_manager.h"
#include "screens/achievement_layer.h"
#include "screens/main_menu_scene.h"

namespace app {
namespace {

using VYN_Tasks::AchievementsInfoStruct;
using VYN_Tasks::AchievementsStruct;

constexpr char kUnlocked[] = "unlocked";
constexpr int kErrorSeconds = 3;
constexpr int kToastSeconds = 2;

// Does nothing unless the main menu is the current content.
void showBadge(bool show) {
  if (auto* menu = engine::director().content<MainMenuScene>()) menu->setAchievementNotification(show);
}

}  // namespace

void Achievements::showAchievementLayer() {
  m_dialogs.removeMessageDialog();
  if (!engine::director().content()) return;
  auto list = getAchievementStruct();
  if (!list) return m_dialogs.showMessageDialog(POPUP_ERROR, "Sorry ! No Achievements");

  auto layer = AchievementLayer::createLayer();
  layer->setList(std::move(list));
  m_overlays.presentOverlay(Overlay::Achievements, std::move(layer));
  showBadge(false);
}

// Asks for the list when there is none yet. The pointer is read after the request, so it is still
// null unless the list was stored during that call; the caller must check it.
std::shared_ptr<const AchievementsStruct> Achievements::getAchievementStruct() {
  if (!m_achievements) VYN_Tasks::TasksManager::getInstance().getAllAchievements();
  return m_achievements;
}

// The pointer leads into the current list, so use it at once and don't keep it: a new list
// replaces the old one. Null when there is no list or no such id.
AchievementsInfoStruct* Achievements::findAchievement(const std::string& id) const {
  if (!m_achievements) return nullptr;
  const auto entry = std::ranges::find(m_achievements->achievements, id, &AchievementsInfoStruct::id);
  return entry == m_achievements->achievements.end() ? nullptr : &*entry;
}

void Achievements::setAchievementStatus(const std::string& id, const std::string& status) {
  if (AchievementsInfoStruct* entry = findAchievement(id)) entry->status = status;
}

void Achievements::OnGetAchievementListSuccess(AchievementsStruct list) {
  // A new object each time: whoever still holds the previous list keeps it unchanged, and sees no
  // later updates.
  m_achievements = std::make_shared<AchievementsStruct>(std::move(list));
}

void Achievements::OnGetAchievementListError(const std::string& error) {
  m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, error, kErrorSeconds);
}

void Achievements::OnAchievementUnlocked(const AchievementsInfoStruct& push) {
  AchievementsInfoStruct* entry = findAchievement(push.id);
  if (!entry) return;
  entry->status = push.status;
  // Any other status is stored silently, with no toast, count or badge.
  if (entry->status != kUnlocked) return;

  ToastHub::showNotificationwithMessage(entry->name + " Achievement Unlocked ! Claim it", kToastSeconds, false);
  engine::Settings& settings = engine::settings();
  settings.setBool(kUnreadAchievementsKey, true);
  // Added in 64 bits, so that a stored 2,147,483,647 becomes 2,147,483,648 and does not overflow
  // an int.
  settings.setInt(kUnreadAchievementCountKey, std::int64_t{settings.getInt(kUnreadAchievementCountKey)} + 1);
  settings.flush();
  showBadge(true);
}

// Copies only the two progress figures; a status in the push is ignored, and so are unknown ids.
void Achievements::OnAchievementProgressRecieved(const AchievementsStruct& push) {
  for (const AchievementsInfoStruct& progress : push.achievements) {
    AchievementsInfoStruct* entry = findAchievement(progress.id);
    if (!entry) continue;
    entry->progress_numerator = progress.progress_numerator;
    entry->progress_denominator = progress.progress_denominator;
  }
}

void Achievements::OnAchievementClaimSuccess(const VYN_Tasks::ClaimAchievementStruct& claim) {
  setAchievementStatus(claim.id, "claimed");
}

void Achievements::OnAchievementClaimError(const VYN_Tasks::ClaimAchievementStruct& claim) {
  // Back to unlocked before the reload, so that the table is redrawn from the restored status. An
  // empty error text restores it without a dialog.
  setAchievementStatus(claim.id, kUnlocked);
  reloadAchievementScreen();
  if (!claim.error.empty()) m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, claim.error, kErrorSeconds);
}

void Achievements::OnAchievementSharedSuccess(const VYN_Tasks::ShareAchievementStruct& share) {
  if (!m_achievements) return;
  setAchievementStatus(share.id, "shared");
  reloadAchievementScreen();
}

void Achievements::reloadAchievementScreen() const {
  // Null when the overlay is not there; its table view may be missing too.
  auto* screen = m_overlays.overlay<AchievementLayer>(Overlay::Achievements);
  if (screen && screen->getTableView()) screen->getTableView()->reloadData();
}

// Only remembers the share; notifyServerOfSharedAchievement() reports it. A second share before
// then replaces the first.
void Achievements::sharedAchievementDetails(int index) {
  m_shareAchievementPending = true;
  m_sharedAchievementId = index;
}

void Achievements::notifyServerOfSharedAchievement() {
  auto* screen = m_overlays.overlay<AchievementLayer>(Overlay::Achievements);
  // When the screen or the main menu is missing, the share stays pending and a later call can
  // still report it. Once reported, further calls do nothing until the next share.
  if (!m_shareAchievementPending || !screen || !engine::director().content<MainMenuScene>()) return;
  screen->updateSharedAchievementOnServer(m_sharedAchievementId);
  m_shareAchievementPending = false;
}

}  // namespace app
