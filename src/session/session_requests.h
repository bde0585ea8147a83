#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "session/session_connection.h"
#include "session/session_signals.h"
#include "session/task_templates.h"

// The way from the game thread to the XMPP thread: closures that build and start request tasks there, one after
// another in the order queued. While not logged in a closure is dropped without running. Game thread only.
class SessionRequests {
 public:
  SessionRequests(SessionConnection& connection, const SessionSignals& signals)
      : m_connection(connection), m_signals(signals) {}

  void Queue(std::function<void()> closure) {
    if (m_connection.isLoggedIn()) m_connection.Post(std::move(closure));
  }

  // Makes a `Task` and has `build` fill it on the XMPP thread; `callback`, if any, gets the reply on the game thread,
  // unless the controller is gone by then.
  template <class Task, class Build>
  void Start(Build build, typename Task::Callback callback = {}) {
    if (callback) callback = m_signals.WhileAlive(std::move(callback));
    Queue([build = std::move(build), callback = std::move(callback)] {
      auto task = std::make_unique<Task>();
      task->SetCallback(callback);
      build(*task);
      StartTask(std::move(task));
    });
  }

 private:
  SessionConnection& m_connection;
  const SessionSignals& m_signals;
};
