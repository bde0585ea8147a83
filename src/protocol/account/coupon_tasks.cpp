#include "protocol/account/coupon_tasks.h"

namespace VYN_Tasks {

using protocol::Reader;

void SendCouponCodeTask::SendCouponCode(const xmpp::Jid& to, const std::string& code) {
  MakeQuery(protocol::kSet, to).declaring().add("couponcode", code);
}

InviteCouponCodeStruct SendCouponCodeTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply, "An error occured while sending coupon code")};
  return {.code = Query(reply).text("couponcode")};
}

RedeemCouponSuccessStruct CouponRedeemSuccessListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.message = query.text("message"), .incentiveChips = query.text("incentive_chips")};
}

InviteFeatureStruct GetInviteInfoListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader info = Query(iq).child("invite_feature_info");
  return {.inviteIncentive = info.text("invite_incentive"),
          .inviteCode = info.text("invite_code"),
          .whatsAppDeepLink = info.child("watsapp_sharing").text("deep_link"),
          .facebookDeepLink = info.child("fb_sharing").text("deep_link"),
          .otherDeepLink = info.child("other_sharing").text("deep_link"),
          .facebookMessage = info.child("fb_sharing").text("msg"),
          .consumedMessage = info.text("consumed_msg")};
}

}  // namespace VYN_Tasks
