#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "java/call.h"

// A plug-in is a Java class of the package below, named after the plug-in. It has a constructor without arguments and a
// method `String getKind()`, is called by method name, and reports back through "plugin/results.h". Game thread only.
namespace plugin {

using TextMap = java::TextMap;

inline constexpr const char* kPackage = "com/zelvo/plugin/";

class Plugin {
 public:
  Plugin(std::string name, java::Object object) : m_name(std::move(name)), m_object(std::move(object)) {}
  virtual ~Plugin() = default;

  const std::string& name() const { return m_name; }
  const std::string& className() const { return m_object.className; }

  template <class Result = java::Void, class... Arguments>
  std::optional<Result> call(const std::string& method, const Arguments&... arguments) const {
    return java::callMethod<Result>(m_object, method, arguments...);
  }

  void setDebugMode(bool on) const { call("setDebugMode", on); }

 private:
  std::string m_name;
  java::Object m_object;
};

// The plug-in of this name as the protocol of its kind, or null when there is no such class. It stays loaded as long
// as somebody holds it.
std::shared_ptr<Plugin> load(const std::string& name);

// The loaded plug-in of a Java class, whose name may be written with dots or slashes; null when there is none.
std::shared_ptr<Plugin> findByClassName(std::string className);

}  // namespace plugin
