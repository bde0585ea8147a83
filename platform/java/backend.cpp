/*
 * Keeps the process's one back end behind a mutex, passes calls on to it, and spells a call's JNI
 * signature from its value types.
 */
#include "java/backend.h"

#include <array>
#include <mutex>
#include <utility>

namespace java {
namespace {

// In the order of Value's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kDescriptors = {
    "V",
    "Z",
    "I",
    "Ljava/lang/String;",
    "[Ljava/lang/String;",
    "Ljava/util/Hashtable;",
    "Lorg/json/JSONObject;",
    "Ljava/lang/Object;",
};

struct Installed {
  std::mutex mutex;
  std::shared_ptr<Backend> backend;
};

// Never destroyed: other threads may still call while the process exits.
Installed& installed() {
  static auto& instance = *new Installed;
  return instance;
}

// Returns a shared copy, so the call itself runs without the lock and its back end outlives a
// replacement made meanwhile.
std::shared_ptr<Backend> currentBackend() {
  const std::lock_guard lock(installed().mutex);
  return installed().backend;
}

}  // namespace

std::string Call::signature() const {
  std::string text = "(";
  for (const Value& argument : arguments) text += kDescriptors[argument.index()];
  text += ')';
  // JNI constructors return void, although the call's result is the new object: without arguments
  // this gives "()V".
  text += method == kConstructor ? "V" : kDescriptors[emptyResult.index()];
  return text;
}

void setBackend(std::shared_ptr<Backend> backend) {
  const std::lock_guard lock(installed().mutex);
  // The old back end leaves in the parameter, which is destroyed after the lock is released.
  installed().backend.swap(backend);
}

std::optional<Value> invoke(const Call& call) {
  const std::shared_ptr<Backend> backend = currentBackend();
  return backend ? backend->invoke(call) : std::nullopt;
}

}  // namespace java
