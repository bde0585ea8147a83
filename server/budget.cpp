/*
 * Works out balances when asked, from the time since the last spending, so that no timer has to
 * run. Each spending updates two records: a balance in whole bytes that refills steadily, and a
 * sum that fades.
 */
#include "server/budget.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace server {
namespace {

constexpr std::int64_t kMicroseconds = 1'000'000;

}  // namespace

Budget::Budget(std::int64_t bytesPerSecond, std::int64_t reserveBytes, base::TimePoint now)
    : m_bytesPerSecond(bytesPerSecond),
      m_reserveBytes(reserveBytes),
      m_bytes(reserveBytes),
      m_at(now),
      m_spentLately(fillTime(), now) {}

void SpentLately::spend(std::int64_t bytes, base::TimePoint now) {
  m_spent = at(now) + static_cast<double>(bytes);
  // Never moved back, since the same stretch of time would then fade the sum twice.
  m_at = std::max(m_at, now);
}

double SpentLately::at(base::TimePoint now) const {
  return m_spent * std::exp(-std::max(seconds(now - m_at), 0.0) / m_fadeSeconds);
}

base::Duration Budget::fillTime() const {
  return std::chrono::microseconds(m_reserveBytes * kMicroseconds / m_bytesPerSecond);
}

std::int64_t Budget::bytesAt(base::TimePoint now) const {
  const std::int64_t elapsed =
      std::max<std::int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now - m_at).count(), 0);
  // No more than what would fill the reserve from here, so that a long quiet cannot overflow.
  const std::int64_t toFill = (m_reserveBytes - m_bytes) * kMicroseconds / m_bytesPerSecond + 1;
  // The extra microsecond in toFill makes up for rounding down: at 3 bytes a second, one missing
  // byte takes 333334, as 333333 would still give 0 and the reserve would never be whole.
  return std::min(m_bytes + std::min(elapsed, toFill) * m_bytesPerSecond / kMicroseconds, m_reserveBytes);
}

void Budget::spend(std::int64_t bytes, base::TimePoint now) {
  m_bytes = bytesAt(now) - bytes;
  m_at = std::max(m_at, now);
  m_spentLately.spend(bytes, now);
}

base::Duration Budget::debtTime(base::TimePoint now) const {
  const std::int64_t debt = -bytesAt(now);
  if (debt <= 0) return {};
  // Rounded up, so that the debt is gone once this time has passed.
  return std::chrono::microseconds((debt * kMicroseconds + m_bytesPerSecond - 1) / m_bytesPerSecond);
}

bool Budget::isWhole(base::TimePoint now) const { return bytesAt(now) >= m_reserveBytes; }

}  // namespace server
