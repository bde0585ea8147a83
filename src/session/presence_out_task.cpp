#include "session/presence_out_task.h"

#include <vector>

#include "base/text.h"
#include "session/utc_stamp.h"
#include "xmpp/namespaces.h"

namespace {

constexpr std::string_view kMultiUserChatNs = "http://jabber.org/protocol/muc";
constexpr std::string_view kCapabilitiesNs = "http://jabber.org/protocol/caps";

xmpp::Element presenceTo(const xmpp::Jid& to, std::string_view type = {}) {
  xmpp::Element presence(xmpp::kClientNs, "presence");
  presence.setAttr("to", to.str());
  if (!type.empty()) presence.setAttr("type", type);
  return presence;
}

// Empty for the modes that need no `show`.
std::string_view showText(PresenceStatus::Show show) {
  using enum PresenceStatus::Show;
  switch (show) {
    case Online:
    case Offline:
      return {};
    case ExtendedAway:
      return "xa";
    case DoNotDisturb:
      return "dnd";
    case FreeForChat:
      return "chat";
    default:
      return "away";
  }
}

xmpp::Element capabilitiesOf(const PresenceStatus& status) {
  std::vector<std::string> features;
  if (status.capabilities.voice) features.emplace_back("voice-v1");
  if (status.capabilities.video) features.emplace_back("video-v1");
  if (status.capabilities.multiUserChat) features.emplace_back("pmuc-v1");
  if (status.capabilities.camera) features.emplace_back("camera-v1");
  return xmpp::Element(kCapabilitiesNs, "c").setAttr("ver", status.version).setAttr("ext", base::join(features, " "));
}

}  // namespace

xmpp::Status PresenceOutTask::Send(const PresenceStatus& status) { return KeepUnlessSent(TranslateStatus(status)); }

xmpp::Status PresenceOutTask::SendDirected(const xmpp::Jid& to, const PresenceStatus& status) {
  return KeepUnlessSent(TranslateStatus(status).setAttr("to", to.str()));
}

xmpp::Status PresenceOutTask::SendProbe(const xmpp::Jid& to) { return KeepUnlessSent(presenceTo(to, "probe")); }

xmpp::Status PresenceOutTask::SendHash(const xmpp::Jid& /*unused*/, const std::string& hash,
                                       const PresenceStatus& status) {
  xmpp::Element presence = TranslateStatus(status);
  presence.addChild("vcard-temp:x:update", "x").addTextChild("photo", hash);
  return Keep(std::move(presence));
}

xmpp::Status PresenceOutTask::SendSubscribe(const xmpp::Jid& to, bool subscribe) {
  return Keep(presenceTo(to, subscribe ? "subscribe" : "unsubscribe"));
}

xmpp::Status PresenceOutTask::SendSubscribed(const xmpp::Jid& to, bool subscribed) {
  return Keep(presenceTo(to, subscribed ? "subscribed" : "unsubscribed"));
}

xmpp::Status PresenceOutTask::SendJoinRoom(const xmpp::Jid& room) {
  xmpp::Element presence = presenceTo(room);
  presence.addChild(kMultiUserChatNs, "x");
  return Keep(std::move(presence));
}

xmpp::Status PresenceOutTask::SendRejoinRoom(const xmpp::Jid& room, const std::string& seconds) {
  xmpp::Element presence = presenceTo(room);
  presence.addChild(kMultiUserChatNs, "x").addChild("history").setAttr("seconds", seconds);
  return Keep(std::move(presence));
}

xmpp::Status PresenceOutTask::SendLeaveRoom(const xmpp::Jid& room) { return Keep(presenceTo(room, "unavailable")); }

xmpp::Element PresenceOutTask::TranslateStatus(const PresenceStatus& status) {
  xmpp::Element presence(xmpp::kClientNs, "presence");
  if (!status.available) return presence.setAttr("type", "unavailable");

  if (const std::string_view show = showText(status.show); !show.empty()) presence.addTextChild("show", show);
  presence.addTextChild("status", status.status);
  if (!status.nickname.empty()) presence.addChild("", "nick").setText(status.nickname);
  presence.addTextChild("priority", std::to_string(status.priority));
  if (status.capabilities.known && status.capabilities.announced) presence.addChild(capabilitiesOf(status));
  presence.addChild(xmpp::kDelayNs, "x").setAttr("stamp", utcStamp());
  return presence;
}

xmpp::Status PresenceOutTask::KeepUnlessSent(xmpp::Element presence) {
  if (IsDone()) return xmpp::Status::BadState;
  Replace(std::move(presence));
  return xmpp::Status::Ok;
}
