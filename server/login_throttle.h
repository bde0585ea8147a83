#pragma once

#include <chrono>
#include <map>
#include <string>

#include "base/clock.h"

namespace server {

// Slows the guessing of passwords: after a few wrong ones for an account or from an address, every further try waits
// twice as long as the one before, up to a limit that still lets a client's login finish in time. A right password
// clears its account's record; an address's record fades once it has been quiet for a while.
class LoginThrottle {
 public:
  static constexpr int kFreeTries = 3;
  static constexpr std::chrono::seconds kFirstWait{1};
  static constexpr std::chrono::seconds kLongestWait{16};
  static constexpr std::chrono::minutes kMemory{15};

  // How long a try for this account from this address must wait before its password is looked at.
  base::Duration waitFor(const std::string& account, const std::string& address) const;
  void onFailure(const std::string& account, const std::string& address);
  void onSuccess(const std::string& account);

 private:
  struct Record {
    int failures = 0;
    base::TimePoint lastFailure;
  };
  using Records = std::map<std::string, Record, std::less<>>;

  static base::Duration waitAfter(const Records& records, const std::string& key);
  static void count(Records& records, const std::string& key);

  Records m_accounts;
  Records m_addresses;
};

}  // namespace server
