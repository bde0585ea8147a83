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

std::string LoginThrottle::keyOf(const std::string& account, const std::string& address) {
  return account + '\n' + address;
}

base::Duration LoginThrottle::waitFor(const std::string& account, const std::string& address) const {
  return std::max(waitAfter(m_accountsByAddress, keyOf(account, address)), waitAfter(m_addresses, address));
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
  count(m_accountsByAddress, keyOf(account, address));
  count(m_addresses, address);
}

// The failures were the owner's own slips, so the address is forgiven them as well. One who guesses at others gains
// nothing by logging in to an account of their own: its record holds none of those guesses.
void LoginThrottle::onSuccess(const std::string& account, const std::string& address) {
  const auto record = m_accountsByAddress.find(keyOf(account, address));
  if (record == m_accountsByAddress.end()) return;
  if (const auto fromThere = m_addresses.find(address); fromThere != m_addresses.end()) {
    fromThere->second.failures = std::max(fromThere->second.failures - record->second.failures, 0);
  }
  m_accountsByAddress.erase(record);
}

bool RegistrationLimit::mayRegister(const std::string& address) const {
  const auto found = m_whole.find(address);
  return found == m_whole.end() || found->second - base::Clock::now() <= (kAtOnce - 1) * kBetween;
}

void RegistrationLimit::onRegistered(const std::string& address) {
  const base::TimePoint now = base::Clock::now();
  if (m_whole.size() >= kRecordsBeforePruning)
    std::erase_if(m_whole, [&](const auto& entry) { return entry.second <= now; });
  base::TimePoint& whole = m_whole.try_emplace(address, now).first->second;
  whole = std::max(whole, now) + kBetween;
}

}  // namespace server
