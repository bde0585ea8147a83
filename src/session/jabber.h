#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/leaderboard_records.h"
#include "session/friend_store.h"
#include "session/purchase_flow.h"
#include "session/session_status.h"
#include "session/task_templates.h"
#include "session/xmpp_client_settings.h"

class XmppClient;
class XmppSession;

class JabberException : public std::exception {
 public:
  const char* what() const noexcept override { return "Jabber not initialised. Call init() first"; }
};

// The session controller: the game thread's handle on the connection to the game server. A session lasts from a login
// to `Clear`, which the receiver of `SignalLoggedOut` calls. Operations are for the game thread unless they say
// otherwise. The signals are in `SessionSignals`, the shop in `PurchaseFlow`.
class CJabber final : public PurchaseFlow {
 public:
  // The log tags of the controller's own lines, and of the connection's states.
  static constexpr const char* kTag = "JABBER";
  static constexpr const char* kStateTag = "Jabber";

  // Replaces the controller, if any, by a new one; null settings change nothing.
  static void init(std::unique_ptr<XmppClientSettings> settings);
  static void destruct();
  // Any thread. Throws `JabberException` before `init`.
  static CJabber& getInstance();
  static bool exists();

  ~CJabber();

  XmppClientSettings& GetSettings() { return *m_settings; }
  // Any thread.
  xmpp::Jid getGameServer() const { return xmpp::Jid(m_settings->gameService); }
  xmpp::Jid getBaseServer() const { return xmpp::Jid(m_settings->domain); }
  void SetNotifyUrlDovoZevu(Text url) { m_settings->notifyUrl = url; }

  // The state, from any thread.
  JabberState GetJabberState() const { return m_status.state; }
  bool IsLoggedIn() const { return GetJabberState() == JabberState::LoggedIn; }
  bool IsLoggedOut() const;
  bool IsLoggingIn() const { return !IsLoggedIn() && !IsLoggedOut(); }
  // Whether an XMPP thread exists and is not being torn down.
  bool isMainThreadActive() const { return m_status.active; }

  // The own full JID; empty unless logged in.
  xmpp::Jid GetMyJid() const;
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
  void DoLogout(bool manual);
  // Ends the XMPP thread with all its tasks, and waits for it.
  void Clear(bool reconnect);

  // Requests. Each is dropped silently unless logged in.
  // Runs the closure on the XMPP thread, where it builds a task and hands it to `StartTask`.
  void StartNotifierTask(std::function<void()> closure);
  // Makes a `Task` and has `build` fill it on the XMPP thread; `callback`, if any, gets the reply on the game thread,
  // unless the controller is gone by then.
  template <class Task, class Build>
  void StartRequest(Build build, typename Task::Callback callback = {}) {
    if (callback) callback = WhileAlive(std::move(callback));
    StartNotifierTask([build = std::move(build), callback = std::move(callback)] {
      auto task = std::make_unique<Task>();
      task->SetCallback(callback);
      build(*task);
      StartTask(std::move(task));
    });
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

  // The controller's own store of friends.
  FriendList GetFriendList() const { return m_friends.GetFriendList(); }
  FriendList GetFriendsLeaderBoard() const { return m_friends.GetFriendsLeaderBoard(); }
  void OnFriendsList(const FriendInfoStrct& batch);
  void OnLeaderBoardReceived(bool success, const LeaderBoardInfo& board);

  // Another network may reach other servers, so the cached addresses are forgotten.
  static void OnNetworkChanged(bool reachable);

  // For the XMPP thread.
  // The current session's client; null outside a session.
  static XmppClient* getXmppClient() { return iXmppClient; }
  // Closes the session, because the server has stopped answering.
  void OnPingmeBackFailed();
  void OnStateChange(JabberState state);
  // For a stream error the server's own words, if it gave any.
  static std::string GetErrorStr(XmppError error);

 private:
  explicit CJabber(std::unique_ptr<XmppClientSettings> settings);

  bool MayLogIn(const char* announcement) const;
  void LogIn(LoginType type, Text user, Text password);
  void Init();
  void InitListeners();
  void StartAccountListeners();
  template <class Build>
  void StartVCardTask(Build build);
  template <class Players>
  void ReportInvitation(const Players& players, Text requestId);

  void PostReport(std::vector<std::function<void()>> steps);
  void ReportState(JabberState state);
  void ReportClosed(XmppError error, int subCode);
  void HandleLoggedIn();
  void HandleLoggedOut();
  void MergeFriend(const FriendInfo& entry);

  void StartServices();
  void StopServices();
  void InstallNotify();
  void LoginNotify();
  void RecordSessionStart();
  void RecordPushToken(Text token);

  static std::atomic<CJabber*> m_jabber;
  static XmppClient* iXmppClient;

  std::unique_ptr<XmppClientSettings> m_settings;
  SessionStatus m_status;
  std::unique_ptr<XmppSession> m_session;
  unsigned m_sessionNumber = 0;
  xmpp::Jid m_loginAccount;
  LoginType m_loginType = LoginType::None;
  CFriendStore m_friends;
  bool m_servicesStarted = false;
};
