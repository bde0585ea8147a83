#pragma once

#include <string>

// The answer to sending a coupon code. A redeemed coupon is announced separately, by a push.
struct InviteCouponCodeStruct {
  std::string code;
  std::string error;
};

struct RedeemCouponSuccessStruct {
  std::string message;
  std::string incentiveChips;
};

// What the player needs to invite others to the game.
struct InviteFeatureStruct {
  std::string inviteIncentive;  // Coins for each accepted invite.
  std::string inviteCode;
  std::string whatsAppDeepLink;
  std::string facebookDeepLink;
  std::string otherDeepLink;
  std::string facebookMessage;
  std::string consumedMessage;
  std::string error;
};
