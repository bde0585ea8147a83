#pragma once

#include "protocol/plain_tasks.h"

enum class DiscoQueryType {
  Info = 0,
  Items = 1,
  ChangePassword = 2,
  RegistrationFields = 3,
  Register = 4,
  Unregister = 5,
};

// Service discovery (XEP-0030) and in-band registration (XEP-0077).
class DiscoInfoTask : public protocol::PlainRequest {
 public:
  DiscoInfoTask() : PlainRequest("disco") {}

  // Asks for the info, the items or the registration fields; any other kind sends no payload.
  xmpp::Status SendGet(DiscoQueryType kind, const xmpp::Jid& to);
  xmpp::Status Send(DiscoQueryType kind, const xmpp::Jid& to) { return SendGet(kind, to); }
  xmpp::Status SendRequest(DiscoQueryType kind, const xmpp::Jid& to, const std::string& username,
                           const std::string& password);
  xmpp::Status ChangePassword(const xmpp::Jid& account, const std::string& password);
  // Any kind but `Unregister` sends no payload.
  xmpp::Status SendRequestUnregister(DiscoQueryType kind, const xmpp::Jid& to);

  sigc::signal<void(const xmpp::Jid& from, const std::string& username, const std::string& password)>
      SignalRegistrationFields;
  sigc::signal<void(const xmpp::Jid& from)> SignalDiscoDone;
  sigc::signal<void(const xmpp::Jid& from)> SignalUnregistered;
  // The condition is the name of the stanza error, such as "conflict".
  sigc::signal<void(const xmpp::Jid& from, const std::string& condition)> SignalDiscoError;
  sigc::signal<void(const xmpp::Jid& from, const std::string& condition)> SignalUnregisterError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;

  DiscoQueryType m_kind = DiscoQueryType::Info;
};
