#pragma once

#include <memory>
#include <vector>

#include "engine/layer.h"
#include "protocol/table/table_records.h"
#include "protocol/table/winner_records.h"

namespace engine {
class Label;
class MenuItem;
}  // namespace engine

// The end of a classic game: ten seconds of celebration over the board, then the ranking, with the time until the
// server seats the player again. It ends the board's game when the ranking appears, or when it leaves before that.
class ResultLayer : public engine::Layer {
 public:
  // Copies the push, and the seats of the current table.
  static std::unique_ptr<ResultLayer> createLayer(const VYN_Tasks::WinnerInfoReceivedStruct& push, int rejoinMillis);

  ResultLayer(VYN_Tasks::WinnerInfoReceivedStruct push, std::vector<VYN_Tasks::PlayerInfoStruct> seats,
              int rejoinMillis);

  void onHomeButtonClicked();
  void onNewTableClicked(engine::MenuItem& button);
  void onBackButtonClicked() {}
  void onReJoinClicked() {}

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void showRanking();
  void endBoard();
  void createResultLayerBackground();
  void createMenuButtons();
  void createResultsText();
  void createTable();

  VYN_Tasks::WinnerInfoReceivedStruct m_push;
  std::vector<VYN_Tasks::PlayerInfoStruct> m_seats;
  int m_rejoinMillis;
  bool m_boardEnded = false;
  engine::Weak<> m_celebration;
  // Holds the NEW TABLE button; it lies under what comes after it, the rejoin box among them.
  engine::Weak<> m_buttons;
  engine::Weak<engine::Label> m_countdown;
};
