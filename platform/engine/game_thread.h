#pragma once

#include <functional>

namespace engine {

// Runs the work on the game thread, in the order posted. Callable from any thread. Dropped once the engine has ended.
void postToGameThread(std::function<void()> work);

// The rest is for whoever drives the game thread: the director, or a test without one.
namespace game_thread {

// Runs what was posted before this call; what is posted meanwhile waits for the next. Whether there was anything.
bool drain();
bool hasWork();
// Called, on the posting thread, after each post, so that a sleeping frame loop can wake.
void setWakeUp(std::function<void()> wakeUp);
// Drops what is waiting and all that is posted until open().
void close();
void open();

}  // namespace game_thread
}  // namespace engine
