/*
 * Shows one leaderboard at a time in a table, with the player's own row kept apart in the header.
 * The list for the first board comes in through setList before the layer is entered; after that
 * switchTo fetches the lists from the shell. A pick on the FRIENDS board is kept in three places
 * that must agree: the row's selected flag, the list of picked users and the count shown in the
 * panel. Changing boards or leaving the screen drops the rows and the picks and cancels the
 * picture downloads.
 */
#include "screens/leader_board_layer.h"

#include "base/numbers.h"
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
constexpr const char* kRowPicture = "Leaderboard_screen/VynLorba_leaderboard_content_placeholder.png";
constexpr const char* kChallengeButton = "Leaderboard_screen/VynLorba_leaderboard_challenge_button.png";
constexpr const char* kPickedButton = "Leaderboard_screen/VynLorba_leaderboard_select_button.png";
// Stored in the settings, so a changed key would show the tutorial again to players who have seen
// it.
constexpr const char* kTutorialSeenKey = "TUTORIAL PRIVATE TABLE FIRST TIME";
// fillCell puts this tag on the button and touchCell finds the button by it.
constexpr int kChallengeButtonTag = 16;

// The FRIENDS list, which leaves room for the selection panel below it.
Rect friendsArea(Size screen) {
  // With a screen 1000 high and a header picture 100 high, the list starts at 85 and is 780 - 45 =
  // 735 high, so it ends at 820.
  return {{-10, 0.085 * screen.height}, {screen.width, 0.78 * screen.height - 0.45 * pictureSize(kHeader).height}};
}

// The picture, scaled, with the caption in its middle.
std::unique_ptr<Node> challengeFace(const std::string& file, float scale, float captionSize) {
  auto face = std::make_unique<Sprite>(file);
  face->setScale(scale);
  // The caption is a child of the scaled picture and is scaled with it. That is why the larger
  // pressed face asks for a smaller size: 28 * 0.7 = 19.6 and 26 * 0.755 = 19.63 come out nearly
  // equal.
  ui::addLabel(*face, "CHALLENGE", {.size = captionSize}, {.at = face->centre()});
  return face;
}

}  // namespace

// Without a row for the local player in `rows`, the own row stays empty; with several, the last
// one is kept.
void LeaderBoardLayer::setList(std::vector<LeaderInfoStruct> rows) {
  m_rows.clear();
  m_ownRow.reset();
  for (LeaderInfoStruct& row : rows)
    shell().isMyBareJid(row.user) ? saveMyInformation(row) : m_rows.push_back(std::move(row));
}

// The header must come before updateMyInformation, which takes its position from the rank row that
// createHeader adds.
void LeaderBoardLayer::onEnter() {
  ui::addBackground(*this, ui::picture::kScreenBackground, {.z = -1});
  createSelectionPanel();
  createHeader();
  ui::addCornerButton(*this, backButton);
  if (m_ownRow) updateMyInformation(*m_ownRow);
  createTable();
}

void LeaderBoardLayer::createSelectionPanel() {
  Node& panel = ui::addSprite(*this, ui::picture::kFooterPanel, {.at = ui::columnPoint(0.35, 0.05)});
  m_selectionPanel = &panel;
  m_selectedTexts = &ui::addNode(panel);
  ui::addLabel(*m_selectedTexts, "FRIENDS \nSELECTED:", {.size = 20}, {.at = panel.point(0.35, 0.5)});
  m_selectedCount =
      &ui::addLabel(*m_selectedTexts, "", {.size = 45}, {.at = panel.point(0.65, 0.48), .anchor = anchor::kLeft});
  // The button is as large as its picture unscaled, with the smaller face in its lower left.
  panel.add(std::make_unique<MenuItem>(challengeFace(ui::picture::kLargeButton, 0.7f, 28),
                                       challengeFace(ui::pressedTwin(ui::picture::kLargeButton), 0.755f, 26),
                                       [this] { confirmChallengeSelector(); }),
            {.at = panel.point(1, 0.75) - Vec2{10, 0}, .anchor = anchor::kLeft});
  updateSelectionPanel();
}

void LeaderBoardLayer::updateSelectionPanel() {
  m_selectionPanel->setVisible(m_board == Board::Friends && !m_rows.empty());
  // challengeButtonPressed reads this text back as a number, so it must hold the count and nothing
  // else. Zero is right because both callers get here with no picks.
  m_selectedCount->setString("0");
}

void LeaderBoardLayer::createHeader() {
  Sprite& header = ui::addSprite(*this, kHeader, {.at = point(0.5, 1), .anchor = anchor::kTop});
  header.stretchTo({width(), header.height()});
  m_tabs = &add(std::make_unique<TabBar>(TabBar::Tab{"FRIENDS", [this] { friendsLeaderBoardSelector(); }},
                                         TabBar::Tab{"GLOBAL", [this] { globalLeaderBoardSelector(); }, color::kWhite},
                                         0.65));
  // This row has no data yet and holds the place for updateMyInformation. With tabs 80 high and a
  // header 120 high, it sits 100 below the top.
  m_ownRank = add(std::make_unique<RankRow>(RankRow::Kind::MineAboveList),
                  {.at = {width() / 2 + 35, height() - (m_tabs->height() + header.height()) / 2}, .z = 1});
}

// The money is the wallet's, which is newer than the row's.
void LeaderBoardLayer::updateMyInformation(const LeaderInfoStruct& row) {
  // The new row takes over the old one's position, so the old one may be removed only afterwards.
  RankRow& fresh = add(std::make_unique<RankRow>(RankRow::Kind::MineAboveList), {.at = m_ownRank->position(), .z = 1});
  fresh.showPicture(row, m_pictures);
  fresh.showTexts(row, 20, Trim(fullChips(shell().getMoney())));
  m_ownRank.remove();
  m_ownRank = fresh;
}

// The height is asked for before the first row is built, and kept.
Size LeaderBoardLayer::cellSize() {
  // Both boards use the FRIENDS area here, so their rows are equally high: an area 735 high gives
  // 735 / 6 + 10 = 132.5.
  m_cellHeight = friendsArea(size()).size.height / 6 + 10;
  return {width(), m_cellHeight};
}

void LeaderBoardLayer::createTable() {
  TableView::Rows rows{.count = [this] { return static_cast<int>(m_rows.size()); },
                       .cellSize = [this](int) { return cellSize(); },
                       .fill = [this](Node& cell, int index) { fillCell(cell, index); },
                       .touched = [this](Node& cell, int index) { touchCell(cell, index); }};
  const Rect area = friendsArea(size());
  m_table = &add(std::make_unique<TableView>(area.size, std::move(rows)), {.at = area.origin});
}

void LeaderBoardLayer::fillCell(Node& cell, int index) {
  const LeaderInfoStruct& player = m_rows[index];
  const bool friends = m_board == Board::Friends;
  const bool own = shell().isMyBareJid(player.user);
  RankRow& row = cell.add(std::make_unique<RankRow>(own ? RankRow::Kind::Mine : RankRow::Kind::Player),
                          {.at = cell.centre() + Vec2{50, 0}});
  row.showPicture(player, m_pictures);
  // The picture follows the selected flag, so a cell that is built again still shows the pick. The
  // button is added even where it is hidden.
  ui::addSprite(row, player.selected ? kPickedButton : kChallengeButton,
                {.at = {row.width() + 25, row.height() / 2},
                 .anchor = anchor::kRight,
                 .visible = friends && !own,
                 .tag = kChallengeButtonTag});
  row.showTexts(player, friends ? 15 : 19, fullChips(player.money));
  addOnlineBadge(row.pictureFrame(), player.user);
}

// The touch is reported for the whole row, so it needn't hit the button itself. The GLOBAL board
// and the player's own row ignore it.
void LeaderBoardLayer::touchCell(Node& cell, int index) {
  if (m_board != Board::Friends || index < 0 || index >= std::ssize(m_rows)) return;
  if (shell().isMyBareJid(m_rows[index].user)) return;
  if (auto* button = cell.child<RankRow>()->childByTag<Sprite>(kChallengeButtonTag))
    challengeButtonPressed(*button, index);
}

// Only this row changes: the count is read back from the panel, and the button takes the other picture.
void LeaderBoardLayer::challengeButtonPressed(Sprite& button, int index) {
  if (index < 0 || index >= std::ssize(m_rows)) return;
  playClick();
  int count = base::toInt(m_selectedCount->text());
  LeaderInfoStruct& player = m_rows[index];
  // The flag, the user list and the count change together; the challenge is sent from the user
  // list alone.
  player.selected = !player.selected;
  if (player.selected) {
    ++count;
    m_selectedUsers.push_back(player.user);
    button.setTexture(kPickedButton);
  } else {
    --count;
    button.setTexture(kChallengeButton);
    std::erase(m_selectedUsers, player.user);
  }
  m_selectedCount->setString(std::to_string(count));
}

void LeaderBoardLayer::switchTo(Board board) {
  if (board == m_board) return;
  const bool friends = board == Board::Friends;
  playClick();
  AppShell::logAnalyticsEvent(friends ? "Friends LeaderBoard Selected" : "Global LeaderBoard Selected");
  m_tabs->select(friends ? TabBar::kLeft : TabBar::kRight);

  // The old board's downloads are cancelled before the new rows start theirs.
  clearAllPreviouslySelected();
  // Must be set before the table reloads and the panel is updated, since both read it.
  m_board = board;
  setList(friends ? shell().getFriendsLeaderboardList() : shell().getGlobalLeaderboardList());
  // Needed below if the table hasn't asked for a row's size yet; a row picture 100 high would give
  // 120.
  if (!friends && m_cellHeight == 0) m_cellHeight = pictureSize(kRowPicture).height + 20;
  Rect area = friendsArea(size());
  // GLOBAL shows no selection panel, so its list reaches further down. An area 735 high with rows
  // of 132.5 becomes 735 + 132.5 - 15 = 852.5 high, from -20 up to 832.5.
  if (!friends) area = {{-10, -20}, {area.size.width, area.size.height + m_cellHeight - 15}};
  m_table->setSize(area.size);
  m_table->setPosition(area.origin);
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
  // Until the tutorial has been opened once, a press opens it instead of sending the challenge.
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

// Needs the table, so it can run only after onEnter.
void LeaderBoardLayer::runLeaderBoardAnimation() { dropInWithList(*this, *m_table, 3s); }

std::string LeaderBoardLayer::Trim(std::string_view text) { return std::string(base::trim(text, " ")); }
