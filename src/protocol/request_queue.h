#pragma once

#include <memory>
#include <utility>

#include "session/jabber.h"
#include "session/task_templates.h"

namespace protocol {

// Sends a request from the game thread. `build` is given the new task on the XMPP thread and calls its builder, so it
// must hold copies of what it needs. `onReply` runs on the game thread. While logged out nothing happens.
template <class Task, class Build>
void queueRequest(Build build, typename Task::Callback onReply = {}) {
  CJabber::getInstance().StartNotifierTask([build = std::move(build), onReply = std::move(onReply)] {
    auto task = std::make_unique<Task>();
    build(*task);
    task->SetCallback(onReply);
    StartTask(std::move(task));
  });
}

}  // namespace protocol
