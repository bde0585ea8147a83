#include "session/xmpp_session.h"

#include <utility>

#include "services/log.h"
#include "services/loop_guard.h"
#include "session/debug_log.h"
#include "session/jabber.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPollPeriod = 5s;
constexpr auto kConnectTimeout = 15s;
constexpr auto kLoginTimeout = 30s;

// Whether another of the server's addresses might do better. Not when this one answered and refused the login.
bool isAddressToBlame(XmppError error, bool wasLoggedIn) {
  switch (error) {
    case XmppError::Unauthorized:
    case XmppError::Tls:
      return false;
    case XmppError::Stream:
    case XmppError::Version:
      return wasLoggedIn;
    default:
      return true;
  }
}

}  // namespace

XmppSession::XmppSession(XmppClientSettings settings, SessionStatus& status, Reports reports)
    : m_settings(std::move(settings)),
      m_status(status),
      m_reports(std::move(reports)),
      m_loop({.name = "xmpp", .onException = zelvo::logLoopException}),
      m_pump(std::make_unique<XmppPump>(m_loop)) {
  client().SignalStateChange.connect([this](JabberState state) { OnStateChange(state); });
  client().SignalLogInput.connect([](std::string_view bytes) { DebugLog::getInstance().Input(bytes); });
  client().SignalLogOutput.connect([](std::string_view bytes) { DebugLog::getInstance().Output(bytes); });
}

void XmppSession::Start() {
  m_status.active = true;
  Post([this] { Poll(); });
  Post([this] { Connect(); });
}

void XmppSession::Post(std::function<void()> work) {
  // The tasks that the work starts run at once, so that a logout posted right behind it cannot overtake them and drop
  // a request that was made before it.
  auto message = [this, work = std::move(work)] {
    if (m_closed || !m_pump) return;
    work();
    m_pump->RunTasks();
  };
  m_loop.post(std::move(message), {this});
}

void XmppSession::Logout() {
  Post([this] { m_pump->DoDisconnect(); });
}

void XmppSession::Stop() {
  m_status.active = false;
  m_loop.clear(this);
  m_loop.send([this] {
    m_loop.clear(this);  // The message that was running may have armed a timer.
    m_pump.reset();
  });
  m_loop.stop();
}

void XmppSession::Connect() {
  OnStateChange(JabberState::Connecting);
  m_address = SocketAddress::next(m_settings.server.host()).value_or(DNSCache());
  if (!m_address.ip.empty()) {
    zelvo::logDebug(CJabber::kTag, "jabber %s resolved to %s\n", m_address.host.c_str(), m_address.ip.c_str());
  }
  m_settings.server.SetIP(m_address.ip);
  auto socket = std::make_unique<XmppSocket>(m_settings);
  m_pump->DoLogin(m_settings, std::move(socket));
}

void XmppSession::Poll() {
  Arm(Timer::Poll, kPollPeriod, [this] { Poll(); });
  m_pump->PollTasks();
}

void XmppSession::Arm(Timer timer, base::Duration delay, std::function<void()> work) {
  m_loop.postDelayed(delay, std::move(work), {this, static_cast<int>(timer)});
}

void XmppSession::Disarm(Timer timer) { m_loop.clear(this, static_cast<int>(timer)); }

void XmppSession::CloseAfter(Timer timer, base::Duration delay) {
  Arm(timer, delay, [this] { OnStateChange(JabberState::Closed); });
}

void XmppSession::OnStateChange(JabberState state) {
  if (!m_status.active) return zelvo::logDebug(CJabber::kTag, "OnStateChange Returning As MainThread is cleaning up");
  if (m_closed) return;
  switch (state) {
    case JabberState::Connecting:
      return OnConnecting();
    case JabberState::LoggingIn:
      return OnLoggingIn();
    case JabberState::LoggedIn:
      return OnLoggedIn();
    case JabberState::Closed:
      return OnClosed();
    case JabberState::None:
      m_status.state = state;
  }
}

void XmppSession::OnConnecting() {
  m_status.state = JabberState::Connecting;
  zelvo::logDebug(CJabber::kStateTag, "Connecting...");
  CloseAfter(Timer::Connect, kConnectTimeout);
  m_reports.stateChanged(JabberState::Connecting);
}

void XmppSession::OnLoggingIn() {
  m_status.state = JabberState::LoggingIn;
  zelvo::logDebug(CJabber::kStateTag, "Logging in...");
  m_reports.startListeners();
  Disarm(Timer::Connect);
  CloseAfter(Timer::Login, kLoginTimeout);
  m_reports.stateChanged(JabberState::LoggingIn);
}

void XmppSession::OnLoggedIn() {
  m_presence = {
      .jid = client().jid(),
      .available = true,
      .show = PresenceStatus::Show::Online,
      .status = "Available",
      .version = "1.0.0.67",
      .capabilities = {.known = true},
  };
  m_status.reportedLogout = true;
  m_status.state = JabberState::LoggedIn;
  Disarm(Timer::Connect);
  Disarm(Timer::Login);
  InitPresence();
  zelvo::logDebug(CJabber::kStateTag, "Logged In...");
  m_reports.stateChanged(JabberState::LoggedIn);
}

void XmppSession::InitPresence() {
  auto task = std::make_unique<PresenceOutTask>();
  task->Send(m_presence);
  client().StartTask(std::move(task));
}

void XmppSession::OnClosed() {
  m_closed = true;
  // The state reads `Closed` only once the game thread has been told, so that nobody there logs in again before that.
  const bool wasLoggedIn = m_status.state.exchange(JabberState::Connecting) == JabberState::LoggedIn;
  m_loop.clear(this);

  const XmppError error = client().GetError();
  zelvo::logDebug(CJabber::kStateTag, "Logged Out...  %s", CJabber::GetErrorStr(error).c_str());
  if (!m_status.manualLogout && isAddressToBlame(error, wasLoggedIn)) GiveUpAddress();
  m_reports.closed(error, client().GetErrorSubCode());
}

void XmppSession::GiveUpAddress() {
  SocketAddress::RemoveCachedHost(std::exchange(m_address, {}));
  m_status.reportedLogout = false;
  if (SocketAddress::CacheSize() == 0) m_reports.serverListExhausted();
}
