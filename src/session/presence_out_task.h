#pragma once

#include <string>

#include "xmpp/task.h"

struct PresenceStatus {
  enum class Show { None, Offline, ExtendedAway, Away, DoNotDisturb, Online, FreeForChat };

  struct Capabilities {
    bool known = false;
    bool announced = false;
    bool voice = false;
    bool video = false;
    bool multiUserChat = false;
    bool camera = false;
  };

  xmpp::Jid jid;
  bool available = false;
  Show show = Show::None;
  std::string status;
  std::string nickname;
  int priority = 0;
  std::string version;
  Capabilities capabilities;
};

// Sends one presence stanza.
class PresenceOutTask : public xmpp::SendingTask {
 public:
  // These three may still change the stanza after the task has been started, until it has run.
  xmpp::Status Send(const PresenceStatus& status);
  xmpp::Status SendDirected(const xmpp::Jid& to, const PresenceStatus& status);
  xmpp::Status SendProbe(const xmpp::Jid& to);

  // Announces the hash of the own picture to everyone.
  xmpp::Status SendHash(const xmpp::Jid& unused, const std::string& hash, const PresenceStatus& status);
  xmpp::Status SendSubscribe(const xmpp::Jid& to, bool subscribe);
  xmpp::Status SendSubscribed(const xmpp::Jid& to, bool subscribed);
  xmpp::Status SendJoinRoom(const xmpp::Jid& room);
  // Joins and asks for the last seconds of the room's history.
  xmpp::Status SendRejoinRoom(const xmpp::Jid& room, const std::string& seconds);
  xmpp::Status SendLeaveRoom(const xmpp::Jid& room);

  static xmpp::Element TranslateStatus(const PresenceStatus& status);

 private:
  xmpp::Status KeepUnlessSent(xmpp::Element presence);
};
