#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "records/leaderboard_records.h"
#include "screens/common/picture_requests.h"
#include "ui/modal_layer.h"

namespace screens {
class TabBar;
}

// The FRIENDS and the GLOBAL board below the player's own rank. Friends can be picked and challenged.
class LeaderBoardLayer : public ui::ModalLayer {
 public:
  static std::unique_ptr<LeaderBoardLayer> create() { return std::make_unique<LeaderBoardLayer>(); }
  static std::unique_ptr<LeaderBoardLayer> createLayer() { return create(); }
  LeaderBoardLayer() : ModalLayer("SettinsgLayer BACK") {}

  // The local player's row becomes the own row, and the others the list.
  void setList(std::vector<LeaderInfoStruct> rows);
  void saveMyInformation(const LeaderInfoStruct& row) { m_ownRow = row; }
  void updateMyInformation(const LeaderInfoStruct& row);

  void friendsLeaderBoardSelector() { switchTo(Board::Friends); }
  void globalLeaderBoardSelector() { switchTo(Board::Global); }
  // Picks or unpicks the friend in that row, whose challenge button it is.
  void challengeButtonPressed(engine::Sprite& button, int index);
  static void challengeButtonSelector() {}
  void confirmChallengeSelector();
  // Hands the picked friends to the table picker, which replaces this screen.
  void challengeFriendsWithSelectedList();
  static void showWebView(const std::string& url, const std::string& title, const std::string& source);
  static void backButton();

  void cancelImageDownloads() { m_pictures.cancelAll(); }
  void clearAllPreviouslySelected();
  void hideLabelText() { m_selectedTexts->setVisible(false); }
  void unHideLabelText() { m_selectedTexts->setVisible(true); }
  void runLeaderBoardAnimation();
  // Removes spaces, and only those, from both ends.
  static std::string Trim(std::string_view text);

 private:
  enum class Board { Friends, Global };

  void onEnter() override;
  void onExit() override { clearAllPreviouslySelected(); }
  void onBackKey() override { backButton(); }

  void createHeader();
  void createSelectionPanel();
  void createTable();
  void fillCell(engine::Node& cell, int index);
  void touchCell(engine::Node& cell, int index);
  void switchTo(Board board);
  void updateSelectionPanel();
  engine::Size cellSize();

  Board m_board = Board::Friends;
  std::vector<LeaderInfoStruct> m_rows;
  std::optional<LeaderInfoStruct> m_ownRow;
  std::vector<std::string> m_selectedUsers;  // In the order of picking.
  screens::PictureRequests m_pictures;
  float m_cellHeight = 0;  // Known once the table has asked for a row's size.

  screens::TabBar* m_tabs = nullptr;
  engine::Weak<> m_ownRank;
  engine::Node* m_selectionPanel = nullptr;
  engine::Node* m_selectedTexts = nullptr;
  engine::Label* m_selectedCount = nullptr;
  engine::TableView* m_table = nullptr;
};
