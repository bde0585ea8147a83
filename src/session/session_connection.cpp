#include "session/session_connection.h"

#include <utility>

#include "session/xmpp_session.h"

SessionConnection::SessionConnection(XmppClientSettings& settings, SessionSignals& signals, Hooks hooks)
    : m_settings(settings), m_signals(signals), m_hooks(std::move(hooks)) {}

SessionConnection::~SessionConnection() { Stop(); }

xmpp::Jid SessionConnection::ownJid() const { return isLoggedIn() ? m_session->ownJid() : xmpp::Jid(); }

void SessionConnection::Open() {
  ++m_sessionNumber;
  m_account = xmpp::Jid(m_settings.user, m_settings.domain);
  m_status.manualLogout = false;
  XmppSession::Reports reports{
      .startListeners = [this] { m_hooks.startListeners(); },
      .stateChanged = [this](JabberState state) { ReportState(state); },
      .serverListExhausted = [this] { m_signals.PostEmit(m_signals.SignalServerListExhausted); },
      .closed = [this](XmppError error, int subCode) { ReportClosed(error, subCode); },
  };
  m_session = std::make_unique<XmppSession>(m_settings, m_status, std::move(reports));
}

XmppClient* SessionConnection::client() const { return m_session ? &m_session->client() : nullptr; }

void SessionConnection::Start() { m_session->Start(); }

void SessionConnection::Logout(bool manual) {
  m_status.manualLogout = manual;
  m_status.reportedLogout = manual;
  if (m_session) m_session->Logout();
}

void SessionConnection::Stop() {
  // Stopped before it goes: until then the XMPP thread reaches its session through the controller.
  if (m_session) m_session->Stop();
  m_session.reset();
  m_status.state = JabberState::None;
}

void SessionConnection::Post(std::function<void()> work) {
  if (m_session) m_session->Post(std::move(work));
}

void SessionConnection::OnStateChange(JabberState state) {
  if (m_session) m_session->OnStateChange(state);
}

void SessionConnection::InitPresence() { m_session->InitPresence(); }

// The steps run in one go on the game thread. Any receiver may destroy the controller or start another session, which
// the rest of an old report must not disturb.
void SessionConnection::PostReport(std::vector<std::function<void()>> steps) {
  const auto run = m_signals.WhileAlive([this, session = m_sessionNumber](const std::function<void()>& step) {
    if (session == m_sessionNumber) step();
  });
  PostOnMainThread::PostToMain([run, steps = std::move(steps)] {
    for (const auto& step : steps) run(step);
  });
}

void SessionConnection::ReportState(JabberState state) {
  const auto announce = [this] { m_signals.SignalStateChanged.emit(); };
  if (state != JabberState::LoggedIn) return PostReport({announce});
  PostReport({announce, [this] { m_signals.SignalLoggedIn.emit(); }, [this] { m_hooks.loggedIn(); }});
}

void SessionConnection::ReportClosed(XmppError error, int subCode) {
  PostReport({
      [this] {
        m_hooks.loggedOut();
        m_status.state = JabberState::Closed;
        m_signals.SignalStateChanged.emit();
      },
      [this, error, subCode] { m_signals.SignalLoggedOut.emit(error, subCode, m_status.reportedLogout); },
  });
}
