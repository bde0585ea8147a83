#pragma once

#include <utility>

#include "session/jabber.h"

namespace protocol {

// Sends a request from the game thread. `build` is given the new task on the XMPP thread and calls its builder, so it
// must hold copies of what it needs. `onReply` runs on the game thread. While logged out nothing happens.
template <class Task, class Build>
void queueRequest(Build build, typename Task::Callback onReply = {}) {
  CJabber::getInstance().StartRequest<Task>(std::move(build), std::move(onReply));
}

}  // namespace protocol
