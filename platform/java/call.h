#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "java/backend.h"

// Calls into Java by class and method name. The signature follows from the C++ types, so
//   java::callStatic<std::string>("com/zelvo/DeviceHelper/Helper", "getDeviceId", false)
// calls the method "(Z)Ljava/lang/String;". The result is empty when the method is missing or throws.
namespace java {

using Void = std::monostate;

template <class Result>
std::optional<Result> resultOf(Call call) {
  call.emptyResult = Result{};
  std::optional<Value> value = java::invoke(call);
  if (!value || !std::holds_alternative<Result>(*value)) return std::nullopt;
  return std::get<Result>(std::move(*value));
}

template <class Result = Void, class... Arguments>
std::optional<Result> callStatic(std::string className, std::string method, const Arguments&... arguments) {
  return resultOf<Result>({std::move(className), std::move(method), nullptr, {Value(arguments)...}});
}

template <class Result = Void, class... Arguments>
std::optional<Result> callMethod(const Object& receiver, std::string method, const Arguments&... arguments) {
  return resultOf<Result>({receiver.className, std::move(method), &receiver, {Value(arguments)...}});
}

inline std::optional<Object> construct(std::string className) {
  return resultOf<Object>({std::move(className), Call::kConstructor});
}

}  // namespace java
