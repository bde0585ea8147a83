#pragma once

#include <chrono>
#include <cstdint>

#include "base/clock.h"

namespace server {

// What was spent of late, each byte counting less as time goes by: by e after the time given.
class SpentLately {
 public:
  SpentLately(base::Duration fadeTime, base::TimePoint now) : m_fadeSeconds(seconds(fadeTime)), m_at(now) {}

  void spend(std::int64_t bytes, base::TimePoint now);
  double at(base::TimePoint now) const;

 private:
  static double seconds(base::Duration duration) { return std::chrono::duration<double>(duration).count(); }

  double m_fadeSeconds;
  double m_spent = 0;
  base::TimePoint m_at;  // When m_spent was brought up to date.
};

// What a client may cost the server's thread, in bytes' worth: so many a second, up to a reserve for a burst. What is
// spent beyond it is a debt, however large, paid back at the same rate.
class Budget {
 public:
  Budget(std::int64_t bytesPerSecond, std::int64_t reserveBytes, base::TimePoint now);

  void spend(std::int64_t bytes, base::TimePoint now);
  // What is left of it, less than none for a debt.
  std::int64_t bytesAt(base::TimePoint now) const;
  // How long until it is out of debt: none if it is not in debt.
  base::Duration debtTime(base::TimePoint now) const;
  // Whether it has its whole reserve again.
  bool isWhole(base::TimePoint now) const;
  // What was spent of late, each byte counting less as time goes by: by e after the time that the reserve takes to
  // fill. Unlike what is left, which stops at the reserve, it tells apart clients that spend no faster than the rate.
  double spentLately(base::TimePoint now) const { return m_spentLately.at(now); }

 private:
  // The time that the reserve takes to fill.
  base::Duration fillTime() const;

  std::int64_t m_bytesPerSecond;
  std::int64_t m_reserveBytes;
  std::int64_t m_bytes;  // Less than none is a debt.
  base::TimePoint m_at;  // When m_bytes was brought up to date.
  SpentLately m_spentLately;
};

}  // namespace server
