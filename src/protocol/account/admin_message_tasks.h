#pragma once

// What the server pushes to the app outside a table, the wallet apart.

#include "protocol/account/analytics_records.h"
#include "protocol/query_tasks.h"
#include "records/admin_message_records.h"

namespace talk_common {

class GameAdminMessageListenerTask : public protocol::QueryListener<AdminMessageInfo> {
 public:
  GameAdminMessageListenerTask() : QueryListener("zelvo:game:adminmessage") {}
  AdminMessageInfo ExtractFromPacket(const xmpp::Element& iq) override;
};

class AnalyticsParameterTask : public protocol::QueryListener<AnalyticsParameter> {
 public:
  AnalyticsParameterTask() : QueryListener("game:iq:analyticsparameters") {}
  AnalyticsParameter ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace talk_common

// A text to post on the social network.
class GameFBPostListenerTask : public protocol::QueryListener<std::string> {
 public:
  GameFBPostListenerTask() : QueryListener("game:iq:fbpost") {}
  std::string ExtractFromPacket(const xmpp::Element& iq) override;
};
