#pragma once

#include <functional>
#include <memory>

#include "base/message_loop.h"
#include "session/presence_out_task.h"
#include "session/session_status.h"
#include "session/xmpp_pump.h"

// One session: its XMPP thread, the connection on it, and the state machine with its time-outs.
class XmppSession {
 public:
  // All are called on the XMPP thread.
  struct Reports {
    std::function<void()> startListeners;
    std::function<void(JabberState)> stateChanged;
    std::function<void()> serverListExhausted;
    // Once at most; nothing is reported after it.
    std::function<void(XmppError, int subCode)> closed;
  };

  XmppSession(XmppClientSettings settings, SessionStatus& status, Reports reports);
  ~XmppSession() { Stop(); }

  // For the game thread.
  void Start();
  // Runs the work on the XMPP thread, in order, unless the session closes first.
  void Post(std::function<void()> work);
  void Logout();
  // Drops what is waiting, deletes the connection and its tasks, and ends the thread.
  void Stop();
  XmppClient& client() { return m_pump->client(); }
  // Fixed from the moment the state reads `LoggedIn`.
  const xmpp::Jid& ownJid() const { return m_presence.jid; }

  // For the XMPP thread.
  void OnStateChange(JabberState state);
  void InitPresence();

 private:
  enum class Timer { Poll = 1, Connect, Login };

  void Connect();
  void Poll();
  void Arm(Timer timer, base::Duration delay, std::function<void()> work);
  void Disarm(Timer timer);
  void CloseAfter(Timer timer, base::Duration delay);

  void OnConnecting();
  void OnLoggingIn();
  void OnLoggedIn();
  void OnClosed();
  void GiveUpAddress();

  XmppClientSettings m_settings;
  SessionStatus& m_status;
  Reports m_reports;
  DNSCache m_address;
  PresenceStatus m_presence;
  bool m_closed = false;
  base::MessageLoop m_loop;
  std::unique_ptr<XmppPump> m_pump;
};
