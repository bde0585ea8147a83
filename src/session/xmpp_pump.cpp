#include "session/xmpp_pump.h"

#include <utility>

#include "services/loop_guard.h"

XmppPump::XmppPump(base::MessageLoop& loop, Notify notify) : m_loop(loop), m_notify(std::move(notify)) {
  m_client.SignalStateChange.connect([this](JabberState state) { OnStateChange(state); });
}

XmppPump::~XmppPump() { m_loop.clear(this); }

void XmppPump::DoLogin(const XmppClientSettings& settings, std::unique_ptr<XmppSocket> socket) {
  OnStateChange(JabberState::Connecting);
  if (m_client.Connect(settings, {}, std::move(socket)) == xmpp::Status::Ok) m_client.Start();
}

void XmppPump::DoDisconnect() {
  m_client.Disconnect();
  OnStateChange(JabberState::Closed);
}

// One run while a wake-up is pending: the loop takes a message and a socket handler in turn, and a read that queues
// several stanzas would post one message for each, so under a steady stream they would pile up ahead of every closure.
void XmppPump::WakeTasks() {
  if (std::exchange(m_wakePending, true)) return;
  const auto run = [this] {
    m_wakePending = false;
    RunTasks();
  };
  m_loop.post(run, {this});
}

std::chrono::milliseconds XmppPump::CurrentTime() const {
  return std::chrono::floor<std::chrono::milliseconds>(base::Clock::now().time_since_epoch());
}

void XmppPump::OnTaskException(std::string_view what) { zelvo::logLoopException(what); }

void XmppPump::OnStateChange(JabberState state) {
  if (std::exchange(m_state, state) != state && m_notify) m_notify(state);
}
