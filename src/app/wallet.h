#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/account/wallet_records.h"

namespace app {

class DialogHub;
class Leaderboards;
class LocalPlayer;
class OverlayHost;

// What the wallet push tells: the player's coins and level, and the tables on offer. Amounts are decimal texts.
class Wallet {
 public:
  Wallet(const LocalPlayer& player, DialogHub& dialogs, OverlayHost& overlays, Leaderboards& leaderboards)
      : m_player(player), m_dialogs(dialogs), m_overlays(overlays), m_leaderboards(leaderboards) {}

  void OnPlayerUpdateMoneyReceived(const VynPlayerUpdateMoneyStruct& push);

  void setMoney(const std::string& money);
  const std::string& getMoney() const { return m_money; }
  int getMoneyInInt() const;
  // The analytics bucket that the money falls into.
  std::string getRangeForChips() const;
  // Refreshes the coins of a running main menu.
  static void updateChips();

  // Congratulates on a rise from level 2 or higher.
  void setMyLevel(const std::string& level);
  const std::string& getMyLevel() const { return m_level; }
  void setMyXP(const std::string& xp);
  const std::string& getMyXP() const { return m_xp; }

  // The private tables, cheapest first. Every wallet push may change these: a screen that pages keeps a copy.
  const std::vector<tableCostsInfoStruct>& getAvailableTables() const { return m_tables; }
  // Tells an empty list from one that has not arrived.
  bool hasAvailableTables() const { return m_tablesArrived; }
  static bool sortAvailableTables(const tableCostsInfoStruct& a, const tableCostsInfoStruct& b);
  // Null until a push has carried one.
  const InfiniteModeTableInfoStruct* getInfiniteModeTables() const { return m_endless ? &*m_endless : nullptr; }
  // Why no endless table is on offer; empty when nothing is wrong.
  const std::string& checkIfInfiniteModeError() const { return m_endlessError; }
  std::vector<PlayButtonInfoStruct> getPlayButtonStatus() const { return m_playButtons; }

  // The first row of the last push that had any.
  tableCostsInfoStruct publicTableRow;

 private:
  void confirmPurchase(const std::string& newMoney);
  void keepTables(std::vector<tableCostsInfoStruct> rows);

  const LocalPlayer& m_player;
  DialogHub& m_dialogs;
  OverlayHost& m_overlays;
  Leaderboards& m_leaderboards;
  std::string m_money = "0";
  std::string m_level = "0";
  std::string m_xp = "0";
  std::vector<tableCostsInfoStruct> m_tables;
  bool m_tablesArrived = false;
  std::optional<InfiniteModeTableInfoStruct> m_endless;
  std::string m_endlessError;
  std::vector<PlayButtonInfoStruct> m_playButtons;
};

}  // namespace app
