#include "session/ping_tasks.h"

namespace {

constexpr std::chrono::seconds kSingleTimeout{15};
constexpr std::chrono::seconds kPeriodicTimeout{30};

}  // namespace

PingTask::PingTask(std::string_view id, std::chrono::seconds timeout)
    : SendingTask(xmpp::HandlerLevel::Single), m_id(id) {
  SetTimeout(timeout);
}

xmpp::Status PingTask::Send() {
  xmpp::Element ping = xmpp::makeIq("get", {}, m_id);
  ping.addChild("google:relay", "query");
  return Keep(std::move(ping));
}

bool PingTask::HandleStanza(const xmpp::Element& stanza) {
  if (!MatchResponseIq(stanza, {}, m_id)) return false;
  QueueStanza(stanza);
  return true;
}

xmpp::XmppTask::State PingTask::OnTimeout() {
  SignalFailed.emit();
  return State::Done;
}

PingOutTask::PingOutTask() : PingTask("pingx", kSingleTimeout) {}

PeriodicPingOutTask::PeriodicPingOutTask() : PingTask("ping", kPeriodicTimeout) {}

xmpp::XmppTask::State PeriodicPingOutTask::ProcessStart() {
  m_awaiting = !m_awaiting;
  return PingTask::ProcessStart();
}

xmpp::XmppTask::State PeriodicPingOutTask::ProcessResponse() { return NextStanza() ? State::Start : State::Blocked; }

xmpp::XmppTask::State PeriodicPingOutTask::OnTimeout() { return m_awaiting ? PingTask::OnTimeout() : State::Start; }

bool PeriodicPingOutTask::HandleStanza(const xmpp::Element& stanza) {
  return m_awaiting && PingTask::HandleStanza(stanza);
}
