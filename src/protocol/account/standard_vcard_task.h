#pragma once

#include "protocol/plain_tasks.h"
#include "records/vcard_records.h"

// The standard vCard (XEP-0054). The game's own pictures go through `GetVcardInfoTask`.
class VCardTask : public protocol::PlainRequest {
 public:
  VCardTask() : PlainRequest("vcard") {}

  // Nothing reads the reply yet.
  xmpp::Status SendGet(const xmpp::Jid& owner, const std::string& unused = {});
  // Publishes the record's nickname.
  xmpp::Status SendSet(const VCardInfoStrt& record);

  sigc::signal<void()> SignalVCardSet;
  // The JID is always empty.
  sigc::signal<void(const xmpp::Jid&, bool wasSet)> SignalVCardTimeout;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;
  State OnTimeout() override;

  bool m_isSet = false;
};
