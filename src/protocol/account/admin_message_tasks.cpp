#include "protocol/account/admin_message_tasks.h"

namespace talk_common {
namespace {

using protocol::Reader;

// Of two amounts for one day the first counts.
std::map<std::int32_t, std::int64_t> readLoyaltyDays(const Reader& query) {
  std::map<std::int32_t, std::int64_t> days;
  for (const Reader& bonus : query.children("loyalty_bonus")) {
    days.emplace(bonus.number<std::int32_t>("day"), bonus.number<std::int64_t>("amount"));
  }
  return days;
}

}  // namespace

AdminMessageInfo GameAdminMessageListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.type = query.text("type"),
          .heading = query.text("heading"),
          .subheading = query.text("subheading"),
          .positivebtn = query.text("positivebtn"),
          .negativebtn = query.text("negativebtn"),
          .message = query.text("message"),
          .offer = query.text("offer"),
          .action_url = query.text("action_url"),
          .tapjoy = query.text("tapjoy"),
          .offerwall = query.text("offerwall"),
          .today = query.number<std::int32_t>("today"),
          .time_left = query.optionalNumber<std::int32_t>("time_left"),
          .loyaltyDays = readLoyaltyDays(query)};
}

AnalyticsParameter AnalyticsParameterTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.level = query.text("level"),
          .chips = query.text("chips"),
          .is_paid_user = query.text("is_paid_user"),
          .is_first_time_login = query.text("is_first_time_login"),
          .keys_ini_url = query.text("keys_ini_url"),
          .events_ini_url = query.text("events_ini_url")};
}

}  // namespace talk_common

std::string GameFBPostListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  return protocol::isSet(iq) ? Query(iq).text("post") : "";
}
