#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/table/winner_records.h"
#include "ui/modal_layer.h"

namespace engine {
class MenuItem;
}

// The end of an endless round, over the cleared board: what each player won, the time until the next round, and a
// button that places the last bets again. It leaves only with its scene, and then ends the board's game.
class InfiniteResultLayer : public ui::ModalLayer {
 public:
  // Keeps nothing that points into the push.
  static std::unique_ptr<InfiniteResultLayer> createLayer(const VYN_Tasks::WinnerInfoReceivedStruct& push,
                                                          int nextRoundMillis);

  InfiniteResultLayer(const VYN_Tasks::WinnerInfoReceivedStruct& push, int nextRoundMillis);

  void onHomeButtonClicked();
  void onReloadBetsClicked(engine::MenuItem& button);
  void onBackButtonClicked() {}
  void onReJoinClicked() {}

 protected:
  void onEnter() override;
  void onExit() override;
  void onBackKey() override { onHomeButtonClicked(); }

 private:
  // Null if the push has no line for the local player.
  const VYN_Tasks::PlayerResultInfoStruct* ownLine() const;

  void createResultLayerBackground();
  void createResultsText();
  // Gives the height at which what it has built ends.
  float createPlayerPics();
  void createMenuButtons();
  void createTable(float top);

  std::vector<VYN_Tasks::PlayerResultInfoStruct> m_lines;  // Best first.
  int m_nextRoundMillis;
  // Holds Reload Bets, under the buttons and texts that come after it.
  engine::Weak<> m_menu;
};
