/*
 * Moves a task from state to state and matches `iq` answers to their requests. The runner calls
 * `Step`, and the step's answer goes through `Enter`, which sets the state, makes the task
 * runnable again and restarts its deadline. `QueueStanza` unblocks a waiting task, whose next step
 * can take the stanza with `NextStanza`. `SendingTask` uses this path to send one stanza and,
 * unless its level is `None`, await another.
 */
#include "xmpp/task.h"

#include "xmpp/namespaces.h"
#include "xmpp/task_runner.h"

namespace xmpp {

void XmppTask::SetTimeout(std::chrono::seconds timeout) {
  m_timeout = timeout;
  RestartTimeout();
}

bool XmppTask::MatchResponseIqFromArbitrary(const Element& stanza, const Jid& expected, std::string_view id) {
  return isIq(stanza) && stanza.attr("id") == id && (expected.isEmpty() || Jid(stanza.attr("from")) == expected);
}

bool XmppTask::MatchResponseIq(const Element& stanza, const Jid& expected, std::string_view id) const {
  if (!MatchResponseIqFromArbitrary(stanza, expected, id)) return false;
  // A named sender has been compared already; an empty `expected` let anyone through, so the
  // sender is checked below.
  if (!expected.isEmpty()) return true;
  const Jid sender(stanza.attr("from"));
  const Jid own = OwnJid();
  return sender.isEmpty() || sender == Jid(own.domain()) || sender == own.bare();
}

XmppTask::State XmppTask::OnTimeout() {
  SignalTimeout.emit();
  return State::Done;
}

void XmppTask::QueueStanza(Element stanza) {
  m_stanzas.push_back(std::move(stanza));
  m_blocked = false;
  if (m_runner) m_runner->WakeTasks();
}

std::optional<Element> XmppTask::NextStanza() {
  if (m_stanzas.empty()) return std::nullopt;
  Element stanza = std::move(m_stanzas.front());
  m_stanzas.pop_front();
  return stanza;
}

Status XmppTask::SendStanza(const Element& stanza) {
  return m_runner ? m_runner->SendStanza(stanza) : Status::BadState;
}

Jid XmppTask::OwnJid() const { return m_runner ? m_runner->OwnJid() : Jid(); }

void XmppTask::Step() {
  // Set before the step, not after it: a stanza queued while the step runs clears the flag again,
  // and would otherwise lie unnoticed.
  m_blocked = true;
  Enter(m_state == State::Start ? ProcessStart() : ProcessResponse());
}

void XmppTask::Enter(State next) {
  // The deadline stays as it was, so waking without progress does not prolong the time allowed.
  if (next == State::Blocked) return;
  m_state = next;
  m_blocked = false;
  RestartTimeout();
}

void XmppTask::RestartTimeout() {
  m_deadline.reset();
  // Without a runner there is no clock; a time-out set before the start takes effect through the
  // `Enter` in `TaskRunner::Start`.
  if (m_runner && m_timeout.count() > 0) m_deadline = m_runner->CurrentTime() + m_timeout;
}

Status SendingTask::Keep(Element stanza) {
  if (IsStarted()) return Status::BadState;
  Replace(std::move(stanza));
  return Status::Ok;
}

XmppTask::State SendingTask::ProcessStart() {
  if (!m_stanza || SendStanza(*m_stanza) != Status::Ok) return State::Error;
  return Level() == HandlerLevel::None ? State::Done : State::Response;
}

XmppTask::State SendingTask::ProcessResponse() { return NextStanza() ? State::Done : State::Blocked; }

bool isIq(const Element& stanza) { return stanza.is(kClientNs, "iq"); }

Element makeIq(std::string_view type, const Jid& to, std::string_view id) {
  Element iq(kClientNs, "iq");
  if (!type.empty()) iq.addAttr("type", type);
  if (!to.isEmpty()) iq.addAttr("to", to.str());
  iq.addAttr("id", id);
  return iq;
}

Element makeIqResult(const Element& request) {
  Element iq(kClientNs, "iq");
  iq.addAttr("type", "result");
  if (request.hasAttr("from")) iq.addAttr("to", request.attr("from"));
  iq.addAttr("id", request.attr("id"));
  return iq;
}

}  // namespace xmpp
