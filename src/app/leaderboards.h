#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/leaderboard_records.h"

class CFriendStore;

namespace app {

class DialogHub;
class LocalPlayer;
class OverlayHost;

// The friends' and the global leaderboard.
class Leaderboards {
 public:
  using Rows = std::vector<LeaderInfoStruct>;

  Leaderboards(const LocalPlayer& player, DialogHub& dialogs, OverlayHost& overlays)
      : m_player(player), m_dialogs(dialogs), m_overlays(overlays) {}

  void showLeaderBoard();
  Rows getFriendsLeaderboardList() const { return m_friendsLeaderBoard.rows; }
  Rows getGlobalLeaderboardList() const { return m_globalLeaderBoard.rows; }

  void OnGetLeaderBoardSuccess(Rows rows, bool show);
  void OnGetLeaderBoardError(const std::string& error) { m_friendsLeaderBoard.error = error; }
  void OnGetGlobalLeaderBoardSuccess(Rows rows, bool ignored = false);
  void OnGetGlobalLeaderBoardError(const std::string& error) { m_globalLeaderBoard.error = error; }

  // Give the local player's row the new money, and reorder the board.
  void updateLeaderBoardAfterGame(const std::string& money);
  void updateGlobalLeaderBoardAfterGame(const std::string& money);
  // Compares the money as text, which the boards themselves do not.
  static bool sortLeaderBoard(const LeaderInfoStruct& a, const LeaderInfoStruct& b) { return a.money < b.money; }

  void forgetFriendsLeaderBoard() { m_friendsLeaderBoard = {}; }

 private:
  void replaceRows(LeaderBoardInfo& board, Rows rows, CFriendStore& store);

  const LocalPlayer& m_player;
  DialogHub& m_dialogs;
  OverlayHost& m_overlays;
  LeaderBoardInfo m_friendsLeaderBoard;
  LeaderBoardInfo m_globalLeaderBoard;
  std::int64_t m_leaderBoardRefreshTime = 0;  // Seconds since 1970 at which the boards count as old.
};

}  // namespace app
