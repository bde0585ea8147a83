#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "base/message_loop.h"
#include "engine/http.h"

namespace engine {

// A thread that makes one transfer at a time. Destroying it abandons the running transfer and the waiting ones.
class HttpWorker {
 public:
  struct Job {
    std::string url;
    HttpPriority priority = HttpPriority::Normal;
    std::function<void()> onStart{};  // On the worker's thread.
    HttpWatch watch{};
    std::function<void(HttpResponse)> onDone{};  // On the game thread.
  };

  explicit HttpWorker(std::string threadName, std::function<void(std::string_view)> onException = {});
  ~HttpWorker() { m_quitting = true; }

  void add(Job job);

 private:
  void run(Job& job);

  std::atomic<bool> m_quitting = false;
  base::MessageLoop m_loop;
};

}  // namespace engine
