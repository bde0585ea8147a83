#pragma once

#include <string>

#include "engine/table_view.h"
#include "records/admin_message_records.h"
#include "ui/modal_layer.h"

// The pop-up that shows the days of the loyalty bonus. It sends nothing: the server has paid already.
class DailyBonusLayer : public ui::ModalLayer {
 public:
  static std::unique_ptr<DailyBonusLayer> create() { return std::make_unique<DailyBonusLayer>(); }
  static std::unique_ptr<DailyBonusLayer> createDailyBonus() { return create(); }
  DailyBonusLayer() : ModalLayer("DailyBonusLayer BACK") {}

  // All three before the pop-up is added. FREE COINS goes by the offer mode alone.
  void setList(LoyaltyBonusStruct bonus) { m_bonus = std::move(bonus); }
  void setTapJoyStatus(bool available) { m_hasOfferWall = available; }
  void setOfferMode(std::string mode) { m_offerMode = std::move(mode); }

  void freeChipsButtonSelector();
  void buyChipsButtonSelector();
  void backButton() { removeFromParent(); }
  // This version shows none: a touch beside the board closes the pop-up.
  void showCloseButton();

 private:
  void onEnter() override;
  void onBackKey() override { backButton(); }

  void createHeaderLorba();
  void createGetCoinsButtons();
  void acceptTouchesOnPopUp();
  void createReturnTimeLabel();
  void createTable();
  void setContentOffsetToPresentDay();
  void fillCell(engine::Node& cell, int row) const;
  float rowHeight() const;

  LoyaltyBonusStruct m_bonus;
  std::string m_offerMode;
  bool m_hasOfferWall = false;
  engine::Node* m_board = nullptr;
  engine::Node* m_potHolder = nullptr;
  engine::TableView* m_table = nullptr;
};
