#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "base/clock.h"

namespace asio {
class io_context;
}

namespace base {

// Names a message, so that it can be taken back before it runs.
struct MessageKey {
  const void* handler = nullptr;
  int id = 0;
};

// A thread that runs messages in order, and the handlers of its sockets. Every operation may be called from any thread.
class MessageLoop {
 public:
  using Message = std::function<void()>;

  struct Options {
    std::string name;
    // Told, on the loop's thread, of an exception that left a message or a socket handler; the loop goes on. The text
    // is empty for what is no std::exception.
    std::function<void(std::string_view what)> onException;
    // The messages may wait for the outside world, so settle() gives up on this loop after a moment.
    bool blocks = false;
  };

  explicit MessageLoop(Options options);
  ~MessageLoop();
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;

  void post(Message message, MessageKey key = {});
  void postFront(Message message, MessageKey key = {});
  void postDelayed(Duration delay, Message message, MessageKey key = {});
  // Runs the message as the sockets' handlers run, in turn with them: behind those that are ready by now, so that work
  // that re-posts itself this way between its steps lets every socket be heard once in between. It cannot be taken
  // back, and is dropped unrun when the loop stops.
  void postAmongHandlers(Message message);
  // Runs the message behind those already posted and waits for it; at once when called on the loop's own thread.
  // Returns without running it when the loop has stopped.
  void send(const Message& message);

  void clear(const void* handler);
  void clear(const void* handler, int id);

  // Waits for the running message, drops the others and ends the thread. Later posts are dropped. Not to be called on
  // the loop's own thread.
  void stop();

  bool isCurrent() const;
  // The loop whose thread this is, or null.
  static MessageLoop* current();

  // For sockets. They must be destroyed before the loop.
  asio::io_context& io();

  // For the clock: wakes the loops whose delayed messages it has brought nearer.
  static void onClockMoved();

 private:
  friend bool settle();
  struct State;

  std::shared_ptr<State> m_state;
  std::thread m_thread;
};

// Waits until no loop has anything left to do at the clock's present reading. Bytes between two loops count once the
// kernel has handed them to the receiving socket, which on loopback is as a rule within the send, but not always on a
// busy machine. Whoever steps the clock calls this after each step, so a slow machine slows the clock and causes no
// time-out. False if a loop is still busy. Not to be called on a loop's thread.
bool settle();

}  // namespace base
