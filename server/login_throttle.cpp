#include "server/login_throttle.h"

#include <algorithm>

namespace server {
namespace {

// Records are looked through for faded ones only when there are this many, so that the check costs nothing per try.
constexpr std::size_t kRecordsBeforePruning = 4096;

}  // namespace

base::Duration LoginThrottle::waitAfter(const Records& records, const std::string& key) {
  const auto found = records.find(key);
  if (found == records.end() || found->second.failures < kFreeTries) return {};
  const int doublings = std::min(found->second.failures - kFreeTries, 8);
  const base::Duration wait = std::min<base::Duration>(kFirstWait * (1 << doublings), kLongestWait);
  return std::max<base::Duration>(found->second.lastFailure + wait - base::Clock::now(), {});
}

base::Duration LoginThrottle::waitFor(const std::string& account, const std::string& address) const {
  return std::max(waitAfter(m_accounts, account), waitAfter(m_addresses, address));
}

void LoginThrottle::count(Records& records, const std::string& key) {
  const base::TimePoint now = base::Clock::now();
  if (records.size() >= kRecordsBeforePruning) {
    std::erase_if(records, [&](const auto& entry) { return now - entry.second.lastFailure > kMemory; });
  }
  Record& record = records[key];
  if (now - record.lastFailure > kMemory) record.failures = 0;
  ++record.failures;
  record.lastFailure = now;
}

void LoginThrottle::onFailure(const std::string& account, const std::string& address) {
  count(m_accounts, account);
  count(m_addresses, address);
}

void LoginThrottle::onSuccess(const std::string& account) { m_accounts.erase(account); }

}  // namespace server
