#pragma once

// The standard contact list (RFC 6121). The game itself keeps its friends with the game service.

#include "protocol/plain_tasks.h"

enum class RosterOutType { Item = 0, Removed = 3 };

using RosterItemSignal = sigc::signal<void(const xmpp::Jid& jid, const std::string& subscription,
                                           const std::string& name, const std::string& group, RosterOutType kind)>;

// Fetches the roster, or adds, renames or removes one contact.
class RosterOutTask : public protocol::PlainRequest {
 public:
  // The kind is only handed back with the signals.
  explicit RosterOutTask(RosterOutType kind = RosterOutType::Item) : PlainRequest("roster"), m_kind(kind) {}

  xmpp::Status Send();
  xmpp::Status SendRequest(const xmpp::Jid& contact, bool add, const std::string& name);

  RosterItemSignal SignalRosterItem;
  // After the last item.
  sigc::signal<void()> SignalRosterReceived;
  sigc::signal<void(const xmpp::Jid& contact, bool added, RosterOutType kind)> SignalRosterItemSet;
  // Any failure but a refused addition, and the time-out.
  sigc::signal<void()> SignalRosterError;
  sigc::signal<void(RosterOutType kind)> SignalRosterAddError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;
  State OnTimeout() override;

  RosterOutType m_kind;
  xmpp::Jid m_contact;
  bool m_add = false;
};

// Sends a roster set that names one contact, and awaits no reply.
class SubscriptionOutTask : public xmpp::SendingTask {
 public:
  xmpp::Status Send(const xmpp::Jid& to, const std::string& contact);
};

// Acknowledges and reports the roster pushes of the own server.
class SubscriptionPushTask : public xmpp::XmppTask {
 public:
  SubscriptionPushTask() : XmppTask(xmpp::HandlerLevel::Type) {}

  RosterItemSignal SignalRosterItem;

 private:
  bool HandleStanza(const xmpp::Element& stanza) override;
  State ProcessStart() override;
  bool IsFromOwnServer(const xmpp::Element& stanza) const;
};
