#include "screens/leader_board_layer.h"

#include "base/text.h"
#include "engine/settings.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/common/tab_bar.h"
#include "screens/parts/rank_row.h"
#include "screens/web_view_layer.h"
#include "ui/style.h"

using namespace engine;
using namespace screens;
using namespace std::chrono_literals;

namespace {

constexpr const char* kHeader = "Leaderboard_screen/VynLorba_leaderboard_user_rank_placeholder_bg.png";
constexpr const char* kTutorialSeenKey = "TUTORIAL PRIVATE TABLE FIRST TIME";

// The FRIENDS list, which leaves room for the selection panel below it.
Rect friendsArea(Size screen) {
  return {{-10, 0.085 * screen.height}, {screen.width, 0.78 * screen.height - 0.45 * pictureSize(kHeader).height}};
}

float rowHeight(Size screen) { return friendsArea(screen).size.height / 6 + 10; }

Rect globalArea(Size screen) {
  return {{-10, -20}, {screen.width, friendsArea(screen).size.height + rowHeight(screen) - 15}};
}

}  // namespace

void LeaderBoardLayer::setList(std::vector<LeaderInfoStruct> rows) {
  m_rows.clear();
  m_ownRow.reset();
  for (LeaderInfoStruct& row : rows)
    shell().isMyBareJid(row.user) ? saveMyInformation(row) : m_rows.push_back(std::move(row));
}

void LeaderBoardLayer::onEnter() {
  ui::addBackground(*this, ui::picture::kScreenBackground, {.z = -1});
  createSelectionPanel();
  createHeader();
  ui::addCornerButton(*this, backButton);
  if (m_ownRow) updateMyInformation(*m_ownRow);
  createTable();
}

void LeaderBoardLayer::createSelectionPanel() {
  Node& panel = ui::addSprite(*this, ui::picture::kFooterPanel, {.at = ui::columnPoint(0.35, 0.05), .z = 1});
  m_selectionPanel = &panel;
  m_selectedTexts = &ui::addNode(panel);
  ui::addLabel(*m_selectedTexts, "FRIENDS \nSELECTED:", {.size = 20}, {.at = panel.point(0.35, 0.5)});
  m_selectedCount =
      &ui::addLabel(*m_selectedTexts, "", {.size = 45}, {.at = panel.point(0.65, 0.48), .anchor = anchor::kLeft});
  ui::addButton(panel,
                {.caption = "CHALLENGE",
                 .size = {175, 64},
                 .picture = ui::picture::kLargeButton,
                 .pressedPicture = ui::pressedTwin(ui::picture::kLargeButton),
                 .style = {.size = 22}},
                [this] { confirmChallengeSelector(); },
                {.at = panel.point(1, 0.5) + Vec2{10, 0}, .anchor = anchor::kLeft});
  updateSelectionPanel();
}

void LeaderBoardLayer::updateSelectionPanel() {
  m_selectionPanel->setVisible(m_board == Board::Friends && !m_rows.empty());
  m_selectedCount->setString(std::to_string(m_selectedUsers.size()));
}

void LeaderBoardLayer::createHeader() {
  Sprite& header = ui::addSprite(*this, kHeader, {.at = point(0.5, 1), .anchor = anchor::kTop});
  header.stretchTo({width(), header.height()});
  m_tabs = &add(std::make_unique<TabBar>(TabBar::Tab{"FRIENDS", [this] { friendsLeaderBoardSelector(); }},
                                         TabBar::Tab{"GLOBAL", [this] { globalLeaderBoardSelector(); }, color::kWhite},
                                         0.65));
  m_ownRank = add(std::make_unique<RankRow>(RankRow::Kind::MineAboveList),
                  {.at = {width() / 2 + 35, height() - (m_tabs->height() + header.height()) / 2}, .z = 1});
}

// The money is the wallet's, which is newer than the row's.
void LeaderBoardLayer::updateMyInformation(const LeaderInfoStruct& row) {
  RankRow& fresh = add(std::make_unique<RankRow>(RankRow::Kind::MineAboveList), {.at = m_ownRank->position(), .z = 1});
  fresh.show(row, 20, Trim(fullChips(shell().getMoney())), m_pictures);
  m_ownRank.remove();
  m_ownRank = fresh;
}

void LeaderBoardLayer::createTable() {
  TableView::Rows rows{.count = [this] { return static_cast<int>(m_rows.size()); },
                       .cellSize = [cell = Size{width(), rowHeight(size())}](int) { return cell; },
                       .fill = [this](Node& cell, int index) { fillCell(cell, index); },
                       .touched = [this](Node&, int index) { challengeButtonPressed(index); }};
  const Rect area = friendsArea(size());
  m_table = &add(std::make_unique<TableView>(area.size, std::move(rows)), {.at = area.origin});
}

void LeaderBoardLayer::fillCell(Node& cell, int index) {
  const LeaderInfoStruct& player = m_rows[index];
  const bool friends = m_board == Board::Friends;
  const bool own = shell().isMyBareJid(player.user);
  RankRow& row = cell.add(std::make_unique<RankRow>(own ? RankRow::Kind::Mine : RankRow::Kind::Player),
                          {.at = cell.centre() + Vec2{50, 0}});
  row.show(player, friends ? 15 : 19, fullChips(player.money), m_pictures);
  addOnlineBadge(row.pictureFrame(), player.user);
  if (!friends || own) return;
  ui::addSprite(row,
                player.selected ? "Leaderboard_screen/VynLorba_leaderboard_select_button.png"
                                : "Leaderboard_screen/VynLorba_leaderboard_challenge_button.png",
                {.at = {row.width() + 25, row.height() / 2}, .anchor = anchor::kRight});
}

void LeaderBoardLayer::challengeButtonPressed(int index) {
  if (m_board != Board::Friends || index < 0 || index >= std::ssize(m_rows)) return;
  LeaderInfoStruct& player = m_rows[index];
  if (shell().isMyBareJid(player.user)) return;
  playClick();
  player.selected = !player.selected;
  std::erase(m_selectedUsers, player.user);
  if (player.selected) m_selectedUsers.push_back(player.user);
  updateSelectionPanel();
  m_table->reloadData();
}

void LeaderBoardLayer::switchTo(Board board) {
  if (board == m_board) return;
  const bool friends = board == Board::Friends;
  playClick();
  AppShell::logAnalyticsEvent(friends ? "Friends LeaderBoard Selected" : "Global LeaderBoard Selected");
  m_tabs->select(friends ? TabBar::kLeft : TabBar::kRight);

  // The old board's downloads are cancelled before the new rows start theirs.
  clearAllPreviouslySelected();
  const Rect area = friends ? friendsArea(size()) : globalArea(size());
  m_table->setSize(area.size);
  m_table->setPosition(area.origin);
  m_table->scrollTo(0);

  m_board = board;
  setList(friends ? shell().getFriendsLeaderboardList() : shell().getGlobalLeaderboardList());
  m_table->reloadData();
  updateSelectionPanel();
  if (m_ownRow) updateMyInformation(*m_ownRow);
}

void LeaderBoardLayer::clearAllPreviouslySelected() {
  m_rows.clear();
  m_ownRow.reset();
  m_selectedUsers.clear();
  cancelImageDownloads();
}

void LeaderBoardLayer::confirmChallengeSelector() {
  playClick();
  if (m_selectedUsers.empty()) return shell().showMessageDialog(POPUP_ERROR, "Atleast select 1 Player for Challenge");
  if (settings().getBool(kTutorialSeenKey)) return challengeFriendsWithSelectedList();

  showWebView(shell().configured(&VYN_Tasks::GameConfigStruct::tutorial, ""), "CLASSIC MODE TUTORIAL",
              WebViewLayer::kPrivateTableTutorial);
  settings().setBool(kTutorialSeenKey, true);
  settings().flush();
}

void LeaderBoardLayer::challengeFriendsWithSelectedList() {
  challengeFriends(m_selectedUsers, app::layer_source::kLeaderboard);
}

void LeaderBoardLayer::showWebView(const std::string& url, const std::string& title, const std::string& source) {
  WebViewLayer::open(url, title, source);
}

void LeaderBoardLayer::backButton() {
  playClick();
  shell().setEmptyChallengeToFriends();
  shell().removeAllLayerPtrs();
}

void LeaderBoardLayer::runLeaderBoardAnimation() { dropInWithList(*this, *m_table, 3s); }

std::string LeaderBoardLayer::Trim(std::string_view text) { return std::string(base::trim(text, " ")); }
