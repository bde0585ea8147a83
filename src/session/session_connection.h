#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "session/session_signals.h"
#include "session/session_status.h"
#include "session/xmpp_client_settings.h"
#include "xmpp/jid.h"

class XmppClient;
class XmppSession;

// The connection's life: one XMPP session at a time, and the reports of its states. Each report reaches the game thread
// in one go, and only while its session is still the current one. The state may be read on any thread; the rest is
// for the game thread unless it says otherwise.
class SessionConnection {
 public:
  struct Hooks {
    // On the XMPP thread, while logging in: the moment to start listener tasks.
    std::function<void()> startListeners;
    // After `SignalLoggedIn`.
    std::function<void()> loggedIn;
    // Before the state reads `Closed` and `SignalLoggedOut` is emitted.
    std::function<void()> loggedOut;
  };

  SessionConnection(XmppClientSettings& settings, SessionSignals& signals, Hooks hooks);
  ~SessionConnection();
  SessionConnection(const SessionConnection&) = delete;
  SessionConnection& operator=(const SessionConnection&) = delete;

  JabberState state() const { return m_status.state; }
  bool isLoggedIn() const { return state() == JabberState::LoggedIn; }
  bool isLoggedOut() const { return state() == JabberState::None || state() == JabberState::Closed; }
  // Whether an XMPP thread exists and is not being torn down.
  bool isActive() const { return m_status.active; }
  // Whether a session exists, running or waiting to be cleared.
  bool hasSession() const { return m_session != nullptr; }
  // The account of the latest session.
  const xmpp::Jid& account() const { return m_account; }
  // The own full JID; empty unless logged in.
  xmpp::Jid ownJid() const;

  // Makes a session on the settings as they stand, to be started with `Start`.
  void Open();
  void Start();
  // Asks the session to close; the flag comes back with `SignalLoggedOut`.
  void Logout(bool manual);
  // Ends the XMPP thread with all its tasks, and waits for it. The state reads `None` afterwards.
  void Stop();
  // Reports a session that closed before it started.
  void ReportClosed(XmppError error, int subCode);

  // Runs the work on the XMPP thread, in order, while the session lasts.
  void Post(std::function<void()> work);

  // For the XMPP thread.
  // The session's client; null outside a session. Read without a lock, on the XMPP thread as on the game thread, by
  // the order of the threads alone: the game thread makes the session before it starts the session's thread (`Open`,
  // then `Start`), and lets it go only after that thread has been joined (`Stop`), so that thread sees one client
  // from its first task to its last. Nothing else may keep the pointer.
  XmppClient* client() const;
  void OnStateChange(JabberState state);
  void InitPresence();

 private:
  void PostReport(std::vector<std::function<void()>> steps);
  void ReportState(JabberState state);

  XmppClientSettings& m_settings;
  SessionSignals& m_signals;
  Hooks m_hooks;
  SessionStatus m_status;
  std::unique_ptr<XmppSession> m_session;
  unsigned m_sessionNumber = 0;
  xmpp::Jid m_account;
};
