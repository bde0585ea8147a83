#pragma once

#include "session/friend_info.h"
#include "session/task_templates.h"

// Hears the friend list, which the server pushes in batches.
class FriendsInfoTask : public XmppListenerTask<FriendInfoStrct> {
 public:
  FriendsInfoTask() : XmppListenerTask({"zelvo:game:contacts", "query"}) {}

  FriendInfoStrct ExtractFromPacket(const xmpp::Element& iq) override;
};
