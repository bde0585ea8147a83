#pragma once

#include <memory>
#include <vector>

#include "engine/table_view.h"
#include "protocol/account/achievement_records.h"
#include "screens/common/picture_requests.h"
#include "ui/modal_layer.h"

// Lists the achievements, to claim their rewards and share them.
class AchievementLayer : public ui::ModalLayer {
 public:
  using Achievement = VYN_Tasks::AchievementsInfoStruct;

  static std::unique_ptr<AchievementLayer> create() { return std::make_unique<AchievementLayer>(); }
  static std::unique_ptr<AchievementLayer> createLayer() { return create(); }
  AchievementLayer() : ModalLayer("Achievements Layer BACK") {}

  // The shell's list, whose entries it changes in place. Null counts as empty.
  void setList(std::shared_ptr<const VYN_Tasks::AchievementsStruct> list);
  // Null until the screen is on the stage.
  engine::TableView* getTableView() const { return m_table; }

  // Each does nothing for an index outside the list.
  void claimItButtonSelector(int index);
  void facebookShareSelector(int index);
  void updateSharedAchievementOnServer(int index) const;
  static void backButton();

  static void graySprite(engine::Sprite* sprite);
  void getallAchievementList();
  // The locked ones last.
  std::vector<Achievement> sortAchievementList() const;

 private:
  void onEnter() override;
  void onBackKey() override { backButton(); }

  const Achievement* achievementAt(int index) const;
  void fillCell(engine::Node& cell, int index);
  void onShareResult(int index, bool shared);
  void setStatus(int index, const std::string& status);
  void reloadKeepingOffset();

  std::shared_ptr<const VYN_Tasks::AchievementsStruct> m_list = std::make_shared<VYN_Tasks::AchievementsStruct>();
  screens::PictureRequests m_pictures;
  engine::TableView* m_table = nullptr;
};
