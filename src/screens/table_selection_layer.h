#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "protocol/account/wallet_records.h"
#include "protocol/table/game_mode.h"
#include "ui/modal_layer.h"

// The table picker: one card for the public table or, while friends are to be challenged, one for each private table.
class TableSelectionLayer : public ui::ModalLayer {
 public:
  enum class BetStatus { Active = 0, Inactive = 1, Locked = 2 };

  static std::unique_ptr<TableSelectionLayer> createLayer(SnakeLadder::GameMode mode) {
    return std::make_unique<TableSelectionLayer>(mode);
  }
  explicit TableSelectionLayer(SnakeLadder::GameMode mode) : ModalLayer("SettinsgLayer BACK"), m_mode(mode) {}

  void leftSwipeSelector() { slideTo(m_index - 1); }
  void rightSwipeSelector() { slideTo(m_index + 1); }
  void playButtonSelector(const std::string& tableCost) const;
  static void buyButtonSelector();
  void numberBetCallback() const;
  void ladderBetCallback() const;
  void gotiPeetnaBetCallback() const;
  static void backButton();

  static BetStatus getBetStatus(std::string_view status);
  // Where card `index` would stand in a diagonal cascade.
  engine::Vec2 getPositionOffset(int index) const;

 private:
  void onEnter() override;
  void onExit() override;
  void onBackKey() override { backButton(); }

  void createBackground();
  void createTableView();
  void createInfiniteModeGameInfo();
  void createBackButton();
  engine::MenuItem& addArrow(bool left);

  engine::Node& addCard(const char* picture, int index, const engine::Placement& placement);
  void addElementsOnHolder(engine::Node& card, int index);
  void addEndlessValues(engine::Node& card);
  void slideTo(int index);
  void showArrowsFor(int index);
  void enableArrows(bool enabled);

  SnakeLadder::GameMode m_mode;
  // Copies, since any wallet push changes the shell's.
  std::vector<tableCostsInfoStruct> m_tables;
  InfiniteModeTableInfoStruct m_offer;
  bool m_challenging = false;
  int m_index = 0;
  engine::Node* m_card = nullptr;
  engine::MenuItem* m_leftArrow = nullptr;
  engine::MenuItem* m_rightArrow = nullptr;
};
