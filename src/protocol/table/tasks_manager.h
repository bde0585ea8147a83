#pragma once

#include <sigc++/trackable.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/table/game_mode.h"

class CFriendStore;
class CJabber;
enum class JabberState;
enum class MessageReceivedType;
enum class XmppError;
struct AdminMessageInfo;
struct FriendInfo;
struct ProductAndOfferInfoStruct;
struct ProductInfoStruct;
struct VCardInfoStrt;
struct XmppClientSettings;

namespace xmpp {
class Jid;
}

namespace VYN_Tasks {

// The facade between the game and the session: it logs in, sends every request, and reports replies, pushes and session
// events to `AppShell`. Game thread only, `OnInitListeners` excepted.
//
// A request returns as soon as it is queued. One made while logged out is lost, and one that the server leaves
// unanswered closes the session; neither is reported.
class TasksManager : public sigc::trackable {
 public:
  static TasksManager& getInstance();
  // The next `getInstance` makes a new facade.
  static void Destruct();

  TasksManager();
  ~TasksManager();

  // --- Set-up and login

  // Creates the session controller from the configuration and listens to it. Does not log in.
  void initializeJabber();
  // Connects the controller's signals to the handlers below.
  void CreateJabber();
  // Replaces the controller by one with these settings.
  void CreateJabber(XmppClientSettings settings);
  CJabber& GetJabber() const;
  // The controller's own settings. Like `GetJabber`, throws before `initializeJabber`.
  XmppClientSettings& GetClientSettings() const;

  // Starts the kind of login that the settings remember, or shows the login scene.
  void DoLogin();
  // `byUser` comes back with the report that the session has closed.
  void doLogoutApp(bool byUser);
  // Saves the user name and password in the protected storage.
  void m_configure();

  // --- Shared state

  // The table that was joined or described last. Leaving does not clear it.
  const std::string& currentTableJid() const { return m_currentTableJid; }
  CFriendStore& GetFriendStore();
  // Drops the friend store, so that the next `GetFriendStore` gives an empty one.
  void setNULLtoFriendStore();
  CFriendStore& GetGlobalLeaderboardStore();
  // The folder of the cached avatars, ending in a separator.
  std::string GetImageCacheFilePath();
  static std::int64_t GetUTCTimeIntervalSince1970();
  // Shaped like a UUID, but not unique enough to be one.
  static std::string GetRandomID();

  // --- Table and game requests

  void joinPublicTable(SnakeLadder::GameMode mode, const std::string& tableCost);
  // Creates a private table and invites the friends to it.
  void joinPrivateTable(const std::vector<std::string>& friendIds, const std::string& tableCost);
  void sendGameChallenge(const std::string& tableJid, const std::vector<std::string>& friendIds);
  void sendDiceClicked();
  void sendBidChanged(int bet);
  // `kind` is "number", "goti", "ladder" or "reload"; `number` is the square of a number bet.
  void sendInfiniteModeBetUpdate(const std::string& kind, std::int64_t amount, int number);
  void sendLeaveTable(const std::string& unused = {});
  void sendStartPrivateTable(const std::string& unused = {});
  void sendChatMessage(const std::string& text);

  // --- Account and lobby requests

  // Guests have no leaderboards: for them these two do nothing. `show` comes back with the rows.
  void getLeaderBoard(bool show);
  void getGlobalLeaderBoard(bool show);
  void getAllAchievements();
  void getPdmListFromServer();
  void getGameConfig();
  // An empty address asks the current table; an empty player id asks for the own card.
  void GetPlayerInfo(const std::string& address, const std::string& playerId);
  void claimAchievement(const std::string& id);
  void shareAchievement(const std::string& id);
  void sendCouponCode(const std::string& code);
  void testInAppTask(const std::string& productId);
  // Downloads the tips file unless the stored one came from this address, then has the app load it.
  void getTipsAndHints(const std::string& url);

 private:
  // The controller's signals.
  void onLoggedInSuccess();
  void StateChange();
  void LoggedOut(XmppError error, int subCode, bool byUser);
  void OnInitListeners();
  void OnFriendsList(const std::vector<FriendInfo>& friends, bool isEnd);
  void onChatReceived(const xmpp::Jid& sender, const std::string& text, MessageReceivedType type, bool delayed);
  void OnVcardInfoSuccess(const VCardInfoStrt& vcard);
  // A failed picture or product list changes nothing: the screens keep what they show.
  void OnVcardInfoError() {}
  void OnGetProductListSuccess(const ProductAndOfferInfoStruct& catalogue);
  void OnGetProductListError(const std::string& /*error*/) {}
  void OnAdminMessageReceived(const AdminMessageInfo& message);
  void OnPurchaseSuccess(const ProductInfoStruct& product);
  void OnPurchaseError(const std::string& error);

  // The outcomes of table requests that somebody hears of. Refused rolls, dice bets, leaves and invitations are silent.
  void OnJoinPublicTableSuccess(const std::string& tableJid);
  void OnJoinPublicTableError(const std::string& error);
  void OnJoinPrivateTableSuccess(const std::string& tableJid, const std::vector<std::string>& friendIds);
  void OnJoinPrivateTableError(const std::string& error);
  void OnStartPrivateTableError(const std::string& error);
  void onInfiniteModeBetUpdateError(const std::string& error);

  void loginAsGuest(const std::string& deviceId);
  void loginViaFacebook();

  std::string m_currentTableJid;
  std::unique_ptr<CFriendStore> m_friendStore;
  std::unique_ptr<CFriendStore> m_globalLeaderboardStore;
  std::string m_pictureFolder;
};

}  // namespace VYN_Tasks
