#pragma once

#include <memory>
#include <string>

#include "protocol/account/achievement_records.h"

namespace app {

class DialogHub;
class OverlayHost;

// The achievements of this login.
class Achievements {
 public:
  Achievements(DialogHub& dialogs, OverlayHost& overlays) : m_dialogs(dialogs), m_overlays(overlays) {}

  void showAchievementLayer();
  // The kept list, whose entries change in place; a screen that holds it keeps it alive past the next list. When there
  // is none this asks the server and gives null.
  std::shared_ptr<const VYN_Tasks::AchievementsStruct> getAchievementStruct();
  // Changes the first entry with that id, if there is one.
  void setAchievementStatus(const std::string& id, const std::string& status);
  void forgetAchievements() { m_achievements.reset(); }

  void OnGetAchievementListSuccess(VYN_Tasks::AchievementsStruct list);
  void OnGetAchievementListError(const std::string& error);
  void OnAchievementUnlocked(const VYN_Tasks::AchievementsInfoStruct& push);
  void OnAchievementProgressRecieved(const VYN_Tasks::AchievementsStruct& push);
  void OnAchievementClaimSuccess(const VYN_Tasks::ClaimAchievementStruct& claim);
  // The screen shows a claim as done at once, so a refusal makes the achievement claimable again.
  void OnAchievementClaimError(const VYN_Tasks::ClaimAchievementStruct& claim);
  void OnAchievementSharedSuccess(const VYN_Tasks::ShareAchievementStruct& share);

  // Remembers which row of the screen is being shared, until `notifyServerOfSharedAchievement`.
  void sharedAchievementDetails(int index);
  void notifyServerOfSharedAchievement();

 private:
  VYN_Tasks::AchievementsInfoStruct* findAchievement(const std::string& id) const;
  void reloadAchievementScreen() const;

  DialogHub& m_dialogs;
  OverlayHost& m_overlays;
  std::shared_ptr<VYN_Tasks::AchievementsStruct> m_achievements;
  bool m_shareAchievementPending = false;
  int m_sharedAchievementId = 0;
};

}  // namespace app
