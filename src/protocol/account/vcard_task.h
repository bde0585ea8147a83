#pragma once

#include "protocol/query_tasks.h"
#include "records/vcard_records.h"

// Fetches a player's picture and nickname, or publishes the own. The reply's picture, even that of an error reply, is
// written to the record's folder, and the record comes back naming the file.
class GetVcardInfoTask : public protocol::QueryRequest<VCardInfoStrt> {
 public:
  GetVcardInfoTask() : QueryRequest("zelvo:game:vcards") {}

  xmpp::Status SendGetVcard(VCardInfoStrt record, const xmpp::Jid& to);
  xmpp::Status SendSetVcard(VCardInfoStrt record, const xmpp::Jid& to);
  VCardInfoStrt ExtractFromPacket(bool success, const xmpp::Element& reply) override;

 private:
  void ReadGetReply(const protocol::Reader& query);
  void ReadSetReply(const protocol::Reader& query);
  void SavePicture(const std::string& fileName, const std::string& base64);

  bool m_isSet = false;
  VCardInfoStrt m_record;
};
