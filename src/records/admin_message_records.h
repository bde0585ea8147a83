#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An alert pop-up. No push fills one yet.
struct AlertStruct {
  std::string id;
  std::string header;
  std::string message;
  std::string positiveButton;
  std::string negativeButton;
};

// An admin message as it is pushed.
struct AdminMessageInfo {
  std::string type;  // "rateus", "daily_reward", "alert" or "code_redeemed".
  std::string heading;
  std::string subheading;
  std::string positivebtn;
  std::string negativebtn;
  std::string message;
  std::string offer;
  std::string action_url;
  std::string tapjoy;
  std::string offerwall;
  std::int32_t today = 0;                            // Today's reward day, counted from 1.
  std::int32_t time_left = 0;                        // Until the next reward.
  std::map<std::int32_t, std::int64_t> loyaltyDays;  // Each day's reward.
  AlertStruct alert;
};

struct DailyBonusStruct {
  std::string day;
  std::int64_t amount = 0;

  bool operator==(const DailyBonusStruct&) const = default;
};

struct LoyaltyBonusStruct {
  std::int32_t today = 0;              // Counted from 1.
  std::vector<DailyBonusStruct> days;  // In ascending order.
};

// The part of an admin message that the app acts on.
struct CPPAdminMessage {
  std::string message;
  std::string type;
  std::string offer;
  std::string tapjoy;
  std::string offerwall;
  LoyaltyBonusStruct loyaltyBonus;
  std::vector<AlertStruct> alerts;
  AlertStruct alert;
};
