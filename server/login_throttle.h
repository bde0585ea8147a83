#pragma once

#include <chrono>
#include <map>
#include <string>

#include "base/clock.h"

namespace server {

// Slows the guessing of passwords: after a few wrong ones for an account from one address, or for any accounts from an
// address, every further try from there waits twice as long as the one before, up to a limit that still lets a
// client's login finish in time. The owner of an account that is guessed at elsewhere is not held up. A right password
// clears the record of its account from its address, and takes those failures off the address's; a record fades once
// it has been quiet for a while.
class LoginThrottle {
 public:
  static constexpr int kFreeTries = 3;
  static constexpr std::chrono::seconds kFirstWait{1};
  static constexpr std::chrono::seconds kLongestWait{16};
  static constexpr std::chrono::minutes kMemory{15};

  // How long a try for this account from this address must wait before its password is looked at.
  base::Duration waitFor(const std::string& account, const std::string& address) const;
  void onFailure(const std::string& account, const std::string& address);
  void onSuccess(const std::string& account, const std::string& address);

 private:
  struct Record {
    int failures = 0;
    base::TimePoint lastFailure;
  };
  using Records = std::map<std::string, Record, std::less<>>;

  static base::Duration waitAfter(const Records& records, const std::string& key);
  static void count(Records& records, const std::string& key);
  static std::string keyOf(const std::string& account, const std::string& address);

  Records m_accountsByAddress;
  Records m_addresses;
};

// Slows the making of accounts: a few at once from an address, then one for each while that it waits.
class RegistrationLimit {
 public:
  static constexpr int kAtOnce = 20;
  static constexpr std::chrono::seconds kBetween{10};

  bool mayRegister(const std::string& address) const;
  void onRegistered(const std::string& address);

 private:
  // By address: the moment by which the allowance would be whole again.
  std::map<std::string, base::TimePoint, std::less<>> m_whole;
};

}  // namespace server
