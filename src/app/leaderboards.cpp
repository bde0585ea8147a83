/*
 * Keeps the friends' and the global board, and feeds the players listed on them into the friend
 * stores. A reply from the server replaces a board's rows and registers each player in that
 * board's own store; after a game the local player's money is changed in place, without asking the
 * server. Money arrives as text and is compared as a number.
 */
#include "app/leaderboards.h"

#include <algorithm>
#include <functional>

#include "app/dialog_hub.h"
#include "app/local_player.h"
#include "app/overlay_host.h"
#include "app/settings_keys.h"
#include "base/numbers.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "screens/leader_board_layer.h"
#include "session/friend_store.h"
#include "session/xmpp_client_settings.h"

namespace app {
namespace {

using VYN_Tasks::TasksManager;

constexpr std::int64_t kFreshSeconds = 1800;
// The rows below this rank are not the player's neighbours, so there is nothing to sort the player among.
constexpr int kLastListedRank = 10;

// What lies between the first "_" and the first "@": "987" of "fb_987@domain", "abc" of "abc@domain". Where the "_"
// comes after the "@", nothing lies between them, and the JID's node is the id.
std::string friendIdOf(const std::string& user) {
  const std::size_t underscore = user.find('_');
  const std::size_t start = underscore == std::string::npos ? 0 : underscore + 1;
  // With no "@" the end is npos, and substr() then runs to the end of the text: "fb_987" gives
  // "987".
  const std::size_t end = user.find('@');
  const std::string id = start < end ? user.substr(start, end - start) : "";
  return id.empty() ? xmpp::Jid(user).node() : id;
}

// The player is known by the stored social id or, when logged in as a guest, by the user name of
// the connection settings.
bool isOwnFriendId(const std::string& id) {
  const engine::Settings& settings = engine::settings();
  return id == settings.getString(protocol::kFacebookUserIdKey) ||
         (settings.getString(kGuestLoginKey) == protocol::kGuestLogin &&
          id == TasksManager::getInstance().GetClientSettings().user);
}

// The stores are where the screens look for a player's picture.
void remember(const LeaderInfoStruct& row, CFriendStore& store) {
  // A player already in the store gets the new picture link and nothing else; the name from the
  // row is not taken over.
  if (const FriendPtr known = store.GetFriendByJabberId(row.user)) return known->setImageLink(row.image);

  const std::string id = friendIdOf(row.user);
  // Keeps the local player from being added as a friend of their own.
  if (isOwnFriendId(id)) return;
  auto newcomer = std::make_shared<CFriend>(row.name, id, row.user, "");
  newcomer->setImageLink(row.image);
  store.AddFriend(std::move(newcomer));
}

// As text "900" would rank above "1000". The stable sort leaves rows with equal money in their
// former order.
void sortRichestFirst(Leaderboards::Rows& rows) {
  std::ranges::stable_sort(rows, std::greater(), [](const LeaderInfoStruct& row) { return base::toInt64(row.money); });
}

}  // namespace

void Leaderboards::showLeaderBoard() {
  m_dialogs.removeMessageDialog();
  if (!engine::director().content()) return;
  if (m_friendsLeaderBoard.rows.empty()) {
    return m_dialogs.showMessageDialog(POPUP_ERROR, "Oops! You don't have any friend to challenge.");
  }
  auto layer = LeaderBoardLayer::createLayer();
  layer->setList(m_friendsLeaderBoard.rows);
  m_overlays.presentOverlay(Overlay::Leaderboard, std::move(layer));
}

void Leaderboards::OnGetLeaderBoardSuccess(Rows rows, bool show) {
  replaceRows(m_friendsLeaderBoard, std::move(rows), TasksManager::getInstance().GetFriendStore());
  if (show) showLeaderBoard();
}

void Leaderboards::OnGetGlobalLeaderBoardSuccess(Rows rows, bool /*ignored*/) {
  replaceRows(m_globalLeaderBoard, std::move(rows), TasksManager::getInstance().GetGlobalLeaderboardStore());
}

// Both boards share one refresh time, so a reply for either moves it on by half an hour.
void Leaderboards::replaceRows(LeaderBoardInfo& board, Rows rows, CFriendStore& store) {
  board.rows = std::move(rows);
  m_leaderBoardRefreshTime = TasksManager::GetUTCTimeIntervalSince1970() + kFreshSeconds;
  // Goes through the board's rows, since the parameter has been moved from.
  for (const LeaderInfoStruct& row : board.rows) remember(row, store);
}

void Leaderboards::updateLeaderBoardAfterGame(const std::string& money) {
  for (LeaderInfoStruct& row : m_friendsLeaderBoard.rows) {
    if (m_player.isMyBareJid(row.user)) row.money = money;
  }
  sortRichestFirst(m_friendsLeaderBoard.rows);
}

void Leaderboards::updateGlobalLeaderBoardAfterGame(const std::string& money) {
  Rows& rows = m_globalLeaderBoard.rows;
  const auto mine = std::ranges::find_if(rows, [this](const auto& row) { return m_player.isMyBareJid(row.user); });
  if (mine == rows.end()) return;
  mine->money = money;
  // At rank "10" the rows are sorted again; at "11" the player's row gets its money but keeps its
  // place. The rank text itself is not rewritten.
  if (base::toInt(mine->rank) <= kLastListedRank) sortRichestFirst(rows);
}

}  // namespace app
