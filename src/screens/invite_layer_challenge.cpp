// The invite screen's CHALLENGE tab: a searchable grid of friends to pick from.

#include <algorithm>

#include "base/text.h"
#include "protocol/table/tasks_manager.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/common/tab_bar.h"
#include "screens/invite_layer.h"
#include "services/game_helper.h"
#include "session/friend_store.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace screens;

namespace {

constexpr int kColumns = 4;
constexpr int kRowsInView = 5;
constexpr int kItemWidth = 110;
constexpr int kItemGap = 20;
constexpr int kLongestSearch = 20;

CFriendStore& friendStore() { return VYN_Tasks::TasksManager::getInstance().GetFriendStore(); }

}  // namespace

void InviteLayer::createChallengePage() {
  m_challengePage = &ui::addNode(*this, {.visible = false});
  const float searchY = height() - 1.7f * m_tabs->height();
  createSearchBar(searchY);
  createPickButtons(searchY);

  // The callbacks look at the picker when they are called, so a new list needs only reloadData.
  // The cell size is read from m_grid itself, so it can't be worked out until m_grid is set below.
  TableView::Rows rows{.count = [this] { return numberOfCellsInTableView(); },
                       .cellSize = [this](int) { return tableCellSizeForIndex(); },
                       .fill = [this](Node& cell, int row) { tableCellAtIndex(cell, row); }};
  m_grid = &m_challengePage->add(std::make_unique<TableView>(Size{width(), 0.72 * height()}, std::move(rows)),
                                 {.at = {1, 0}});

  m_noResult = &ui::addNode(*m_challengePage, {.visible = false});
  ui::addSprite(*m_noResult, ui::picture::kAlertIcon, {.at = centre()});
  ui::addLabel(*m_noResult, "SORRY ! NO RESULT FOUND.", {.size = 30, .color = color::kYellow}, {.at = point(0.5, 0.4)});
}

void InviteLayer::createSearchBar(float y) {
  Node& bar = ui::addNinePatch(*m_challengePage, "invite_screen/VynLorba_invitechallenge_9patch_searchplaceholder.png",
                               {0.6 * width(), 50}, {.at = {width() / 2, y}});
  ui::addSprite(bar, "invite_screen/VynLorba_invitechallenge_search_icon.png", {.at = {30, bar.height() / 2}});
  m_searchBox = &bar.add(
      std::make_unique<EditBox>(bar.size() * 0.8, "invite_screen/VynLorba_invitechallenge_9patch_search_textbox.png"),
      {.at = bar.centre() + Vec2{30, 0}});
  m_searchBox->setFont(ui::font::kBold, 22, color::kBlack);
  m_searchBox->setPlaceholderFont(ui::font::kPlain, 20, {190, 190, 190});
  m_searchBox->setPlaceholder("                 SEARCH");
  m_searchBox->setMaxLength(kLongestSearch);
  m_searchBox->setDelegate(this);
}

void InviteLayer::createPickButtons(float top) {
  const Size face{0.35 * m_tabs->width(), 0.6 * m_tabs->height()};
  m_pickButtons = &ui::addNode(*m_challengePage, {.at = {width() / 2, top - 1.3 * face.height}, .z = 2});
  const auto addButton = [&](const char* caption, float side, MenuItem::Handler handler) {
    return &ui::addButton(*m_pickButtons,
                          {.caption = caption, .size = face, .style = {.size = 20}, .pressedOpacity = 200},
                          std::move(handler), {.at = {side * 0.7 * face.width, 0}});
  };
  // SELECT ALL and CANCEL share one place and one handler, which tells by the visible one what to
  // do. With a face 100 wide they are at -70 and SEND is at 70.
  m_selectAllButton = addButton("SELECT ALL", -1, [this] { selectAllSelector(); });
  m_cancelButton = addButton("CANCEL", -1, [this] { selectAllSelector(); });
  addButton("SEND", 1, [this] { goButtonSelector(); });
}

// The picker must have its new list before the grid reloads, because the row count and the cells
// are read from it.
void InviteLayer::editBoxTextChanged(EditBox&, const std::string& text) {
  initFriendListWithText(text);
  m_grid->reloadData();
  m_grid->scrollTo(0);
}

void InviteLayer::initFriendListWithText(const std::string& text) {
  filterFriendListFor(friendStore().GetFriendListContainingString(text), m_listType, text);
}

void InviteLayer::filterFriendListFor(FriendList friends, LIST_TYPE kind, const std::string& text) {
  // The INVITE tab has no kind to filter for, so the picker keeps what it had.
  if (kind == LIST_TYPE::None) return;
  // An empty search that finds nobody falls back to the whole friend list.
  if (friends.empty() && text.empty()) friends = friendStore().GetFriendList();
  // When anyone was found, show has also dropped the old picks, which is why noFriendTextHide can
  // offer SELECT ALL again. When nobody was found the picks stay, but a search text then hides the
  // buttons, SEND included.
  if (m_picker.show(std::move(friends), kind, shell().getMineInfo())) return noFriendTextHide();
  if (!text.empty()) noFriendTextShow();
}

void InviteLayer::noFriendTextShow() {
  m_noResult->setVisible(true);
  m_pickButtons->setVisible(false);
}

void InviteLayer::noFriendTextHide() {
  m_noResult->setVisible(false);
  m_pickButtons->setVisible(true);
  offerSelectAll(true);
}

void InviteLayer::offerSelectAll(bool offer) {
  m_selectAllButton->setVisible(offer);
  m_cancelButton->setVisible(!offer);
}

int InviteLayer::numberOfCellsInTableView() const {
  // Rounds up, so that a last row that isn't full still counts: 9 friends give (9 + 3) / 4 = 3
  // rows, 8 give 2, and none give 0.
  return (static_cast<int>(m_picker.shown().size()) + kColumns - 1) / kColumns;
}

Size InviteLayer::tableCellSizeForIndex() const { return {m_grid->width(), m_grid->height() / kRowsInView}; }

// The columns are centred as a block of 4 * 130 - 20 = 500. In a row 640 wide the block starts at
// 70, so item 0 has its middle at 125 and item 1 at 255. Item 5 gets the same position as item 1,
// but in the cell of the next row.
Vec2 InviteLayer::getposForIndex(int n) const {
  constexpr int kPitch = kItemWidth + kItemGap;
  const Size row = tableCellSizeForIndex();
  const float left = (row.width - (kColumns * kPitch - kItemGap)) / 2;
  return {std::trunc(left + kItemWidth / 2.0f + kPitch * (n % kColumns)), std::trunc(row.height / 2 + 10)};
}

void InviteLayer::tableCellAtIndex(Node& cell, int row) {
  // The last row ends with the list: with 9 friends, row 2 covers index 8 only.
  const int end = std::min<int>((row + 1) * kColumns, m_picker.shown().size());
  for (int index = row * kColumns; index < end; ++index) {
    const CFriend& person = *m_picker.shown()[index];
    MenuItem& item =
        ui::addButton(cell, ui::picture::kAvatarFrame, "", {}, {.at = getposForIndex(index), .scale = 0.85});
    Sprite& face = ui::RoundAvatar::addTo(item, kAvatarRadius, kAvatarFit).picture();
    const PickMarks marks{
        ui::addSprite(face, picture::kPickShade, {.at = face.centre(), .scale = 4, .opacity = 200, .visible = false}),
        ui::addSprite(face, picture::kPickTick, {.at = face.centre(), .scale = 2.5, .visible = false, .z = 4})};
    // The index is fixed when the cell is built, so the grid must be reloaded whenever the shown
    // list changes, or a tap would pick someone else.
    item.setHandler([this, marks, index] { friendSelected(marks, index); });
    m_pictures.load(person.getImageLink().empty() ? AppShell::getFBURLFor(person.GetFriendId()) : person.getImageLink(),
                    face);
    // The marks of a new cell start hidden, so a pick made earlier has to be shown again from the
    // picker.
    if (checkIfSelected(m_picker.idOf(person))) {
      marks.shade->setVisible(true);
      marks.tick->setVisible(true);
    }
    if (person.isGameFriend()) addOnlineBadge(item, person.GetJid().str());
    ui::addZelvoLabel(cell, base::toUpper(GameHelper::getTrimmedStringWithRange(person.GetFriendName(), 10)),
                      {.size = 16}, {.at = {item.x(), (cell.height() - item.height()) / 2 + 5}});
  }
}

// A pick marks only its own avatar; a friend who plays is unpicked by building the grid again.
void InviteLayer::friendSelected(const PickMarks& marks, int index) {
  if (index < 0 || index >= std::ssize(m_picker.shown())) return;
  playClick();
  const std::string id = m_picker.idOf(*m_picker.shown()[index]);
  if (m_listType == LIST_TYPE::GameFriends && checkIfSelected(id)) return deselectInvite(id);
  // A game friend who gets here isn't picked yet, so the tap can only pick. For the others the
  // shade itself tells whether the tap picks or unpicks.
  const bool picking = m_listType == LIST_TYPE::GameFriends || !marks.shade->isVisible();
  picking ? m_picker.pick(id) : removePlayer(id);
  marks.shade->setVisible(picking);
  marks.tick->setVisible(picking);
}

void InviteLayer::deselectInvite(const std::string& id) {
  removePlayer(id);
  m_grid->reloadData();
}

void InviteLayer::selectAllSelector() {
  playClick();
  // Must be read before offerSelectAll swaps the two buttons.
  const bool selecting = m_selectAllButton->isVisible();
  selecting ? m_picker.pickAllShown() : m_picker.clearPicks();
  offerSelectAll(!selecting);
  // The picker's bulk changes don't touch the marks; building the cells again brings them into
  // line.
  m_grid->reloadData();
}

void InviteLayer::goButtonSelector() {
  playClick();
  if (m_picker.picks().empty()) return shell().showMessageDialog(POPUP_ERROR, "Atleast select 1 Player");
  // The picks are JIDs for game friends and social-network ids for the others, so each kind goes
  // to its own call.
  if (m_listType == LIST_TYPE::GameFriends) {
    AppShell::logAnalyticsEvent("Challenge to Friends");
    challengeFriends(m_picker.picks(), app::layer_source::kInvite);
  } else {
    AppShell::inviteFriends("Download Dovar Pelnik Lorba Now!", m_picker.picks());
    AppShell::logAnalyticsEvent("Friends Invited Successfully");
  }
}
