#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "xmpp/task.h"

namespace xmpp {

// Owns the tasks of one connection, runs their steps and offers them the incoming stanzas, all on one thread. What a
// task throws is reported and costs only that step or that stanza.
class TaskRunner {
 public:
  virtual ~TaskRunner() = default;

  // Takes the task over; its first step runs with the next `RunTasks`.
  void Start(std::unique_ptr<XmppTask> task);
  // Whether a task claimed the stanza.
  bool Dispatch(const Element& stanza);
  // Runs steps until every task is blocked, and deletes the tasks that have ended.
  void RunTasks();
  // Time-outs are noticed only here.
  void PollTasks();

  virtual Status SendStanza(const Element& stanza) = 0;
  virtual Jid OwnJid() const = 0;
  // Asks for a call of `RunTasks` soon, but not from inside this call.
  virtual void WakeTasks() = 0;
  virtual std::chrono::milliseconds CurrentTime() const = 0;

  // The text is empty for what is no `std::exception`.
  virtual void OnTaskException(std::string_view what) = 0;

 private:
  template <class Work>
  bool Guarded(const Work& work);

  // Walked by index throughout, since any task may start another.
  std::vector<std::unique_ptr<XmppTask>> m_tasks;
};

}  // namespace xmpp
