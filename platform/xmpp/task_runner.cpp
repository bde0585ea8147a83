#include "xmpp/task_runner.h"

#include <exception>

#include "base/caught.h"

namespace xmpp {

// False when the work threw.
template <class Work>
bool TaskRunner::Guarded(const Work& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    base::reportCatch("xmpp task", error.what());
    OnTaskException(error.what());
  } catch (...) {
    base::reportCatch("xmpp task", {});
    OnTaskException({});
  }
  return false;
}

void TaskRunner::Start(std::unique_ptr<XmppTask> task) {
  task->m_runner = this;
  task->Enter(XmppTask::State::Start);
  m_tasks.push_back(std::move(task));
  WakeTasks();
}

bool TaskRunner::Dispatch(const Element& stanza) {
  using enum HandlerLevel;
  for (const HandlerLevel level : {Peek, Single, Sender, Type, All}) {
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
      XmppTask& task = *m_tasks[i];
      if (task.m_level != level || task.IsDone()) continue;
      // A task that throws has recognised the stanza as its own, and failed to read it.
      bool claimed = true;
      Guarded([&] { claimed = task.HandleStanza(stanza); });
      if (claimed && level != Peek) return true;
    }
  }
  return false;
}

void TaskRunner::RunTasks() {
  for (bool ranAny = true; ranAny;) {
    ranAny = false;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
      XmppTask& task = *m_tasks[i];
      if (!task.IsRunnable()) continue;
      ranAny = true;
      const std::size_t queued = task.m_stanzas.size();
      if (Guarded([&] { task.Step(); })) continue;
      // A listener that choked on one stanza goes on with the next; any other task would only throw again.
      const bool listenerGoesOn = task.m_state == XmppTask::State::Start && task.m_stanzas.size() < queued;
      task.Enter(listenerGoesOn ? XmppTask::State::Start : XmppTask::State::Error);
    }
  }
  std::erase_if(m_tasks, [](const auto& task) { return task->IsDone(); });
}

void TaskRunner::PollTasks() {
  // A task whose answer has just come must not time out.
  RunTasks();
  for (std::size_t i = 0; i < m_tasks.size(); ++i) {
    XmppTask& task = *m_tasks[i];
    if (task.IsDone() || !task.m_deadline || CurrentTime() < *task.m_deadline) continue;
    if (!Guarded([&] { task.Enter(task.OnTimeout()); })) task.Enter(XmppTask::State::Error);
  }
  RunTasks();
}

}  // namespace xmpp
