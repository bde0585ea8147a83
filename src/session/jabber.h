#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/leaderboard_records.h"
#include "records/shop_records.h"
#include "records/vcard_records.h"
#include "session/analytics_calls.h"
#include "session/in_app_purchase_listener.h"
#include "session/purchase_flow.h"
#include "session/session_connection.h"
#include "session/session_friends.h"
#include "session/session_requests.h"
#include "session/session_signals.h"
#include "session/xmpp_client_settings.h"

class XmppClient;

class JabberException : public std::exception {
 public:
  const char* what() const noexcept override { return "Jabber not initialised. Call init() first"; }
};

// The session controller: the game thread's handle on the connection to the game server. A session lasts from a login
// to `Clear`, which the receiver of `SignalLoggedOut` calls. Operations are for the game thread unless they say
// otherwise. The controller keeps the names that the app and the server know and ties its collaborators together:
//   SessionSignals     the signals, and the hand-overs that emit them on the game thread
//   SessionConnection  one XMPP session at a time (`XmppSession`: the thread, the state machine and its time-outs)
//   SessionRequests    the queue of request closures for the XMPP thread
//   SessionFriends     the store of friends that the pushes fill
//   PurchaseFlow       the catalogue and the receipts of the coin shop; the store reports to the controller
//   AnalyticsCalls     the reports to the analytics hub
class CJabber final : public zelvo::InAppPurchaseListener {
  struct Key {
    explicit Key() = default;
  };

 public:
  using Text = const std::string&;

  // The log tags of the controller's own lines, and of the connection's states.
  static constexpr const char* kTag = "JABBER";
  static constexpr const char* kStateTag = "Jabber";

  // Replaces the controller, if any, by a new one; null settings change nothing.
  static void init(std::unique_ptr<XmppClientSettings> settings);
  static void destruct();
  // Any thread. Throws `JabberException` before `init`.
  static CJabber& getInstance();
  static bool exists();

  CJabber(Key, std::unique_ptr<XmppClientSettings> settings);
  ~CJabber() override;

  // Everything that the controller tells the rest of the program.
  SessionSignals& signals() { return m_signals; }

  XmppClientSettings& GetSettings() { return *m_settings; }
  // Any thread.
  xmpp::Jid getGameServer() const { return xmpp::Jid(m_settings->gameService); }
  xmpp::Jid getBaseServer() const { return xmpp::Jid(m_settings->domain); }
  void SetNotifyUrlDovoZevu(Text url) { m_settings->notifyUrl = url; }

  // The state, from any thread.
  JabberState GetJabberState() const { return m_connection.state(); }
  bool IsLoggedIn() const { return m_connection.isLoggedIn(); }
  bool IsLoggedOut() const { return m_connection.isLoggedOut(); }
  bool IsLoggingIn() const { return !IsLoggedIn() && !IsLoggedOut(); }
  bool isMainThreadActive() const { return m_connection.isActive(); }
  xmpp::Jid GetMyJid() const { return m_connection.ownJid(); }
  LoginType getLoginType() const { return m_loginType; }
  std::string getLoginTypeValue() const;

  // A login is refused, with only a log line, until the previous session has been cleared.
  void LoginGuest(Text deviceId);
  void LoginGuest(Text user, Text password);
  void LoginFacebook(Text user, Text accessToken);
  void LoginGoogle(Text userKey, Text password);
  // Starts a session with the settings as they stand.
  void DoLogin();
  // Asks the session to close; the flag comes back with `SignalLoggedOut`.
  void DoLogout(bool manual) { m_connection.Logout(manual); }
  // Ends the XMPP thread with all its tasks, and waits for it.
  void Clear(bool reconnect);

  // Requests. Each is dropped silently unless logged in.
  // Runs the closure on the XMPP thread, where it builds a task and hands it to `StartTask`.
  void StartNotifierTask(std::function<void()> closure) { m_requests.Queue(std::move(closure)); }
  template <class Task, class Build>
  void StartRequest(Build build, typename Task::Callback callback = {}) {
    m_requests.Start<Task>(std::move(build), std::move(callback));
  }
  void SendMessageW(const xmpp::Jid& recipient, Text text);
  void StartSinglePing();
  void SetPresence();
  void SetPushToken(Text token);
  void GetVcardInfo(const VCardInfoStrt& request);
  void SetVCard(const VCardInfoStrt& request);
  void GetPromotionalGames();
  void SendFacebookInvitation(Text player, Text requestId);
  void SendFacebookInvitation(const std::vector<std::string>& players, Text requestId);
  // This game has neither chat actions nor themes, so these send nothing.
  void performChatActionFor(Text, Text, Text) {}
  void GetThemeStoreHash() {}
  void GetThemeStoreItems(Text) {}
  void purchaseTheme(Text, Text, Text, Text) {}

  // The shop; the store calls the listener's operations.
  void PurchaseProduct(Text productId) { m_shop.PurchaseProduct(productId, GetMyJid()); }
  void GetProductsDetails(const ProductAndOfferInfoStruct& catalogue) { m_shop.GetProductsDetails(catalogue); }
  void OnGetProductsSuccess(const std::vector<ProductInfoStruct>& products) override {
    m_shop.OnGetProductsSuccess(products);
  }
  void OnGetProductsError(Text error) override { m_shop.OnGetProductsError(error); }
  void OnPurchaseSuccess(Text receipt, Text signature) override { m_shop.OnPurchaseSuccess(receipt, signature); }
  void OnPurchaseError(Text error) override { m_shop.OnPurchaseError(error); }
  void OnConsumeSuccess(Text /*text*/) override {}
  void OnConsumeError(Text /*error*/) override {}
  // Payments are settled through receipts, so these have nothing to do.
  void OnPaymentSuccess(Text /*text*/, void* /*context*/, bool /*flag*/) {}
  void OnPaymentError(Text /*text*/, void* /*context*/, bool /*flag*/) {}

  // The friends that the server's pushes name.
  FriendList GetFriendList() const { return m_friends.GetFriendList(); }
  FriendList GetFriendsLeaderBoard() const { return m_friends.GetFriendsLeaderBoard(); }
  void OnFriendsList(const FriendInfoStrct& batch) { m_friends.OnFriendsList(batch); }
  void OnLeaderBoardReceived(bool success, const LeaderBoardInfo& board) {
    m_friends.OnLeaderBoardReceived(success, board);
  }

  // Another network may reach other servers, so the cached addresses are forgotten.
  static void OnNetworkChanged(bool reachable);

  // For the XMPP thread.
  // The current session's client; null outside a session. See `SessionConnection::client` for why it may be read.
  static XmppClient* getXmppClient();
  // Closes the session, because the server has stopped answering.
  void OnPingmeBackFailed() { OnStateChange(JabberState::Closed); }
  void OnStateChange(JabberState state) { m_connection.OnStateChange(state); }
  // For a stream error the server's own words, if it gave any.
  static std::string GetErrorStr(XmppError error);

 private:
  bool MayLogIn(const char* announcement) const;
  void LogIn(LoginType type, Text user, Text password);
  void InitListeners();
  void StartAccountListeners();
  template <class Build>
  void StartVCardTask(Build build);
  template <class Players>
  void ReportInvitation(const Players& players, Text requestId);
  void HandleLoggedIn();
  void HandleLoggedOut();

  std::unique_ptr<XmppClientSettings> m_settings;
  LoginType m_loginType = LoginType::None;
  // Each works with the ones above it.
  SessionSignals m_signals;
  SessionConnection m_connection;
  SessionRequests m_requests{m_connection, m_signals};
  SessionFriends m_friends{*m_settings, m_signals};
  PurchaseFlow m_shop{*m_settings, m_signals, m_requests};
  AnalyticsCalls m_analytics{m_signals};
};
