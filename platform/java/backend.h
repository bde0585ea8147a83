#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "java/value.h"

namespace java {

struct Call {
  // The method name that stands for a class's constructor; its result is the new object.
  static constexpr const char* kConstructor = "<init>";

  std::string className;
  std::string method;
  const Object* receiver = nullptr;  // Null for a static method or a constructor.
  std::vector<Value> arguments{};
  Value emptyResult{};              // Gives the type of the result.
  std::function<void()> onFound{};  // Runs once the method is found, before it is called.

  // The JNI signature that the types of the arguments and the result spell.
  std::string signature() const;
};

// Where calls into Java go: a virtual machine, or something that stands in for one.
class Backend {
 public:
  virtual ~Backend() = default;

  // A value of the call's result type, or nothing when the class or method is missing or throws. Any thread may call.
  virtual std::optional<Value> invoke(const Call& call) = 0;
};

// Without a back end every class is missing.
void setBackend(std::shared_ptr<Backend> backend);
std::optional<Value> invoke(const Call& call);

}  // namespace java
