#include "protocol/account/ad_listeners.h"

#include "base/clock.h"
#include "base/numbers.h"

void ZelvoAdListenerTask::OnPush(const xmpp::Element& iq) {
  const protocol::Reader query = Query(iq);
  SignalAdLink(query.text("link"), query.text("clicklink"));
}

void ShowAdListenerTask::OnPush(const xmpp::Element& iq) {
  const protocol::Reader query = Query(iq);
  const auto clock = static_cast<std::uint32_t>(base::Clock::unixMillis());
  // Only the digits that the text starts with count: a sign or a blank in front reads as no time.
  const std::string text = query.text("timeout");
  const bool startsWithDigit = !text.empty() && text.front() >= '0' && text.front() <= '9';
  const std::chrono::duration<double, std::milli> timeout(startsWithDigit ? base::toInt64(text) : 0);
  SignalShowAd(clock + std::chrono::duration<double>(timeout).count(), query.text("provider"));
}
