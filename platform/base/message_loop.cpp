#include "base/message_loop.h"

#include <pthread.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <vector>

#include "base/caught.h"

namespace base {
namespace {

using namespace std::chrono_literals;

constexpr Duration kPatience = 20s;
constexpr Duration kPatienceWithBlockingLoop = 5ms;
constexpr std::size_t kThreadNameLimit = 15;

thread_local MessageLoop* currentLoop = nullptr;

// Counts whatever any loop is given or does. While it stands still, nothing is going on.
std::atomic<std::uint64_t> activity = 1;

}  // namespace

struct MessageLoop::State {
  struct Entry {
    Message message;
    MessageKey key;
  };

  struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<State>> loops;
  };

  // Never destroyed: loops owned by singletons outlive the statics.
  static Registry& registry() {
    static auto& registry = *new Registry;
    return registry;
  }

  static std::vector<std::shared_ptr<State>> all() {
    const std::lock_guard lock(registry().mutex);
    return registry().loops;
  }

  explicit State(Options chosen) : options(std::move(chosen)) {}

  void run() {
    const auto keepRunning = asio::make_work_guard(io);
    while (!stopped) {
      const std::uint64_t asked = probesAsked;
      // Both, every round, so that neither the messages nor the sockets starve the other.
      while (!stopped && runBoth()) {
      }
      answerProbes(asked);
      if (!stopped && probesAsked == asked) sleep();
    }
    answerProbes(UINT64_MAX);
  }

  bool runBoth() {
    const bool ranMessage = runMessage();
    const bool ranHandler = runHandler([this] { return io.poll_one(); });
    return ranMessage || ranHandler;
  }

  bool runMessage() {
    Message message;
    {
      const std::lock_guard lock(mutex);
      const TimePoint now = Clock::now();
      while (!delayed.empty() && delayed.begin()->first <= now) {
        ready.push_back(std::move(delayed.extract(delayed.begin()).mapped()));
      }
      if (ready.empty()) return false;
      message = std::move(ready.front().message);
      ready.pop_front();
    }
    guarded(message);
    ++activity;
    return true;
  }

  // Lets Asio run at most one handler. A mere wake-up is no activity.
  template <class Step>
  bool runHandler(Step step) {
    wokenUp = false;
    bool ran = true;
    guarded([&] { ran = step() > 0; });
    if (ran && !wokenUp) ++activity;
    return ran;
  }

  void sleep() {
    std::optional<Duration> limit;
    {
      const std::lock_guard lock(mutex);
      if (!ready.empty()) return;
      if (!delayed.empty()) limit = Clock::realTimeUntil(delayed.begin()->first);
    }
    runHandler([&] { return limit ? io.run_one_for(*limit) : io.run_one(); });
  }

  template <class Function>
  void guarded(const Function& function) {
    try {
      function();
    } catch (const std::exception& error) {
      report(error.what());
    } catch (...) {
      report("");
    }
  }

  void report(const char* what) const {
    reportCatch(options.name, what);
    if (options.onException) return options.onException(what);
    std::fprintf(stderr, "%s: uncaught exception: %s\n", options.name.c_str(), what);
  }

  void wake() {
    asio::post(io, [this] { wokenUp = true; });
  }

  template <class Insert>
  void enqueue(Insert insert) {
    {
      const std::lock_guard lock(mutex);
      if (stopped) return;
      insert();
    }
    ++activity;
    wake();
  }

  // The dropped messages die outside the lock: what they own may post again.
  template <class Matches>
  void drop(Matches matches) {
    std::vector<Message> dropped;
    const auto take = [&](Entry& entry) {
      return matches(entry.key) && (dropped.push_back(std::move(entry.message)), true);
    };
    const std::lock_guard lock(mutex);
    ready.remove_if(take);
    for (auto it = delayed.begin(); it != delayed.end();) it = take(it->second) ? delayed.erase(it) : std::next(it);
  }

  // Waits until the loop has once found nothing to do.
  bool probe() {
    const std::uint64_t ticket = ++probesAsked;
    wake();
    std::unique_lock lock(mutex);
    return idle.wait_for(lock, options.blocks ? kPatienceWithBlockingLoop : kPatience,
                         [&] { return probesAnswered >= ticket; });
  }

  void answerProbes(std::uint64_t upTo) {
    const std::lock_guard lock(mutex);
    probesAnswered = upTo;
    idle.notify_all();
  }

  const Options options;
  asio::io_context io;
  bool wokenUp = false;  // the loop's own thread only
  std::atomic<bool> stopped = false;
  std::atomic<std::uint64_t> probesAsked = 0;

  std::mutex mutex;
  std::condition_variable idle;
  std::uint64_t probesAnswered = 0;
  std::list<Entry> ready;
  std::multimap<TimePoint, Entry> delayed;
};

MessageLoop::MessageLoop(Options options) : m_state(std::make_shared<State>(std::move(options))) {
  {
    const std::lock_guard lock(State::registry().mutex);
    State::registry().loops.push_back(m_state);
  }
  m_thread = std::thread([this] {
    currentLoop = this;
    pthread_setname_np(pthread_self(), m_state->options.name.substr(0, kThreadNameLimit).c_str());
    m_state->run();
  });
}

MessageLoop::~MessageLoop() { stop(); }

void MessageLoop::post(Message message, MessageKey key) {
  m_state->enqueue([&] { m_state->ready.push_back({std::move(message), key}); });
}

void MessageLoop::postFront(Message message, MessageKey key) {
  m_state->enqueue([&] { m_state->ready.push_front({std::move(message), key}); });
}

void MessageLoop::postDelayed(Duration delay, Message message, MessageKey key) {
  m_state->enqueue([&] { m_state->delayed.emplace(Clock::now() + delay, State::Entry{std::move(message), key}); });
}

void MessageLoop::postAmongHandlers(Message message) {
  if (m_state->stopped) return;
  ++activity;
  asio::post(m_state->io, std::move(message));
}

void MessageLoop::send(const Message& message) {
  if (isCurrent()) return message();
  // The promise is never kept, only broken: that happens when the message has run, has thrown or is dropped.
  auto promise = std::make_shared<std::promise<void>>();
  const std::future<void> over = promise->get_future();
  post([&message, promise = std::move(promise)] { message(); });
  over.wait();
}

void MessageLoop::clear(const void* handler) {
  m_state->drop([&](MessageKey key) { return key.handler == handler; });
}

void MessageLoop::clear(const void* handler, int id) {
  m_state->drop([&](MessageKey key) { return key.handler == handler && key.id == id; });
}

void MessageLoop::stop() {
  if (m_state->stopped.exchange(true)) return;
  m_state->wake();
  m_thread.join();
  m_state->drop([](MessageKey) { return true; });
  ++activity;
  const std::lock_guard lock(State::registry().mutex);
  std::erase(State::registry().loops, m_state);
}

bool MessageLoop::isCurrent() const { return currentLoop == this; }

MessageLoop* MessageLoop::current() { return currentLoop; }

asio::io_context& MessageLoop::io() { return m_state->io; }

void MessageLoop::onClockMoved() {
  for (const auto& loop : State::all()) {
    const std::lock_guard lock(loop->mutex);
    if (loop->delayed.empty()) continue;
    const TimePoint due = loop->delayed.begin()->first;
    if (due > Clock::now() && !Clock::realTimeUntil(due)) continue;
    ++activity;
    loop->wake();
  }
}

bool settle() {
  static std::atomic<std::uint64_t> settledAt = 0;
  while (true) {
    const std::uint64_t before = activity;
    if (before == settledAt) return true;
    bool allIdle = true;
    for (const auto& loop : MessageLoop::State::all()) allIdle &= loop->probe();
    if (activity != before) continue;
    if (allIdle) settledAt = before;
    return allIdle;
  }
}

}  // namespace base
