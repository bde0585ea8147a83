#pragma once

#include <string>

// What the server wants every analytics event to say, and where the trackers' configuration files are.
struct AnalyticsParameter {
  std::string level;
  std::string chips;
  std::string is_paid_user;
  std::string is_first_time_login;
  std::string keys_ini_url;
  std::string events_ini_url;
};
