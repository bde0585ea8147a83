#include "protocol/account/ad_listeners.h"

#include "base/clock.h"

void ZelvoAdListenerTask::OnPush(const xmpp::Element& iq) {
  const protocol::Reader query = Query(iq);
  SignalAdLink(query.text("link"), query.text("clicklink"));
}

void ShowAdListenerTask::OnPush(const xmpp::Element& iq) {
  const protocol::Reader query = Query(iq);
  const auto clock = static_cast<std::uint32_t>(base::Clock::unixMillis());
  const std::chrono::duration<double, std::milli> timeout(query.lenientNumber("timeout"));
  SignalShowAd(clock + std::chrono::duration<double>(timeout).count(), query.text("provider"));
}
