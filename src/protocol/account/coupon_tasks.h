#pragma once

#include "protocol/account/coupon_records.h"
#include "protocol/query_tasks.h"

namespace VYN_Tasks {

class SendCouponCodeTask : public protocol::QueryRequest<InviteCouponCodeStruct> {
 public:
  SendCouponCodeTask() : QueryRequest("vyn:iq:redeemcoupon") {}
  void SendCouponCode(const xmpp::Jid& to, const std::string& code);
  InviteCouponCodeStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

class CouponRedeemSuccessListener : public protocol::QueryListener<RedeemCouponSuccessStruct> {
 public:
  CouponRedeemSuccessListener() : QueryListener("vyn:iq:broadcast:redeemedcouponstatus") {}
  RedeemCouponSuccessStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class GetInviteInfoListener : public protocol::QueryListener<InviteFeatureStruct> {
 public:
  GetInviteInfoListener() : QueryListener("vyn:iq:inviteinfo") {}
  InviteFeatureStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
