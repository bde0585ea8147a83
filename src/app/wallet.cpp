/*
 * Applies each wallet push to the player's money, level, tables and play buttons, and passes the
 * news on to the main menu, the leaderboards, the dialogs and analytics. Amounts stay texts and
 * become numbers only to be tested, compared or subtracted; a text that gives no usable number is
 * replaced by a fixed one before it is stored. Where a change matters, the old value is read
 * before the new one overwrites it.
 */
#include "app/wallet.h"

#include <algorithm>
#include <tuple>

#include "app/dialog_hub.h"
#include "app/leaderboards.h"
#include "app/local_player.h"
#include "app/overlay_host.h"
#include "app/scene_events.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/director.h"
#include "integrations/analytics_handler.h"
#include "screens/main_menu_scene.h"
#include "services/game_helper.h"

namespace app {
namespace {

constexpr char kPurchaseMessage[] = "Your last purchase was successful.";
// Launching sets level 0 and logging out level 1, so a rise from those tells nothing.
constexpr int kFirstTrustedLevel = 2;
constexpr int kLevelUpSeconds = 3;
// In rising order, since getRangeForChips starts each bucket one above the top before it.
constexpr int kMoneyBucketTops[] = {1'000,   5'000,   10'000,    20'000,    40'000,    100'000,
                                    250'000, 500'000, 1'000'000, 5'000'000, 10'000'000};

MainMenuScene* mainMenu() { return engine::director().content<MainMenuScene>(); }

}  // namespace

void Wallet::OnPlayerUpdateMoneyReceived(const VynPlayerUpdateMoneyStruct& push) {
  // Every push overwrites money and level: an amount that is no number counts as none.
  if (push.message.starts_with(kPurchaseMessage)) confirmPurchase(push.money);
  setMoney(push.money);
  setMyLevel(push.level);
  updateChips();
  m_leaderboards.updateLeaderBoardAfterGame(m_money);
  m_leaderboards.updateGlobalLeaderBoardAfterGame(m_money);

  if (push.tableCosts) keepTables(*push.tableCosts);
  if (push.infiniteModeTable) m_endless = push.infiniteModeTable;
  // Overwritten by every push, so one without an error clears the last; the tables and the endless
  // table stay until a push carries new ones.
  m_endlessError = push.infiniteModeError;
  if (push.playButton1) m_playButtons = {*push.playButton1};
  if (push.playButton2) m_playButtons.push_back(*push.playButton2);
  if (MainMenuScene* menu = mainMenu()) menu->updatePlayButton();
}

void Wallet::confirmPurchase(const std::string& newMoney) {
  const std::int64_t before = m_player.getMineInfo() ? base::toInt64(m_money) : 0;
  const std::int64_t bought = base::saturatingSubtract(base::toInt64(newMoney), before);
  const std::string text =
      "Congratulations!Your last purchase of " + GameHelper::getChipsInShortFormat(bought) + " chips was successful.";

  if (mainMenu()) {
    return m_dialogs.showMessageDialogSingleButton(POPUP_INFO, text, [this](bool) { m_dialogs.removePopupOneBtn(); });
  }
  // Away from the main menu the message has to wait, so the text is copied for use after this
  // method has returned.
  onceOnMainMenu([this, text] {
    m_overlays.removeAllLayerPtrs();
    m_dialogs.showMessageDialog(POPUP_INFO, text);
  });
}

void Wallet::keepTables(std::vector<tableCostsInfoStruct> rows) {
  if (!rows.empty()) {
    // Sorting would lose which row came first, so the public table is picked out before it. It
    // stays among the others only while locked. An empty list empties m_tables but leaves the last
    // public row as it was.
    publicTableRow = rows.front();
    if (!publicTableRow.isLocked) rows.erase(rows.begin());
  }
  std::ranges::stable_sort(rows, sortAvailableTables);
  m_tables = std::move(rows);
  m_tablesArrived = true;
}

bool Wallet::sortAvailableTables(const tableCostsInfoStruct& a, const tableCostsInfoStruct& b) {
  // The cost decides only between tables with equal snakebite.
  return std::tie(a.snakebite, a.tablecost) < std::tie(b.snakebite, b.tablecost);
}

void Wallet::setMoney(const std::string& money) {
  m_money = base::toInt64(money) != 0 ? money : "0";
  zelvo::AnalyticsHandler::getInstance().logEvent("User_Money", {{"User Money Updated", money}});
  updateChips();
}

int Wallet::getMoneyInInt() const { return base::toInt(m_money); }

std::string Wallet::getRangeForChips() const {
  const int money = getMoneyInInt();
  int bottom = 0;
  for (const int top : kMoneyBucketTops) {
    // Both ends belong to the bucket: 1000 gives 0-1000 and 1001 gives 1001-5000.
    if (money >= bottom && money <= top) return base::format("%d-%d", bottom, top);
    bottom = top + 1;
  }
  // After the loop bottom is one past the last top, so the text names 10000000.
  return base::format("More Than %d", bottom - 1);
}

void Wallet::updateChips() {
  if (MainMenuScene* menu = mainMenu()) menu->updateChips();
}

void Wallet::setMyLevel(const std::string& level) {
  const int before = base::toInt(m_level);
  const int now = base::toInt(level);
  // A rise from 4 to 5 congratulates; one from 1 to 2, or a level that is equal or lower, does
  // not.
  if (before >= kFirstTrustedLevel && before < now) {
    m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_SUCCESS,
                                           "Congratulations, you have levelled up to Level " + level, kLevelUpSeconds);
  }
  // Level 0, or a text that is no number, is stored as 1. That is below the trusted levels, so the
  // next real level arrives without congratulations.
  m_level = now != 0 ? level : "1";

  auto& analytics = zelvo::AnalyticsHandler::getInstance();
  analytics.logEvent("User_Level", {{"User Level Updated", level}});
  analytics.setUserLevel(level);
}

// Anything below 1, a negative amount included, is stored as 0.
void Wallet::setMyXP(const std::string& xp) { m_xp = base::toInt(xp) >= 1 ? xp : "0"; }

}  // namespace app
