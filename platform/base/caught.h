#pragma once

#include <functional>
#include <string_view>

// The message loops and the task runners catch what their work throws, and go on. Each such catch is also told here,
// so that whoever watches (a test) can count it as the fault it is. Any thread.
namespace base {

// `where` names the loop or the runner; `what` is empty for what is no std::exception.
using CatchWatcher = std::function<void(std::string_view where, std::string_view what)>;

// An empty watcher stops the watching. The watcher is called on the catching thread, within its handler, where
// std::current_exception() is what was caught.
void watchCatches(CatchWatcher watcher);
void reportCatch(std::string_view where, std::string_view what);

}  // namespace base
