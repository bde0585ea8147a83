#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "plugin/plugin.h"

namespace plugin {

// A bridge's hold on the plug-in of one name, which may not be there.
template <class Protocol = Plugin>
class Handle {
 public:
  // `onMissing` runs in place of each call that finds no plug-in.
  explicit Handle(std::string name, std::function<void()> onMissing = {})
      : m_name(std::move(name)), m_onMissing(std::move(onMissing)) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { unload(); }

  // Tells whether a plug-in of the right kind is held afterwards.
  bool load() {
    if (!m_plugin) m_plugin = std::dynamic_pointer_cast<Protocol>(plugin::load(m_name));
    return m_plugin != nullptr;
  }

  template <class Listener>
  bool load(Listener& listener) {
    if (!load()) return false;
    m_plugin->listener = &listener;
    m_listener = &listener;
    return true;
  }

  void unload() {
    // Somebody else may keep the plug-in loaded, and its results must not reach a listener that is gone.
    if constexpr (requires { m_plugin->listener; }) {
      if (m_plugin && m_plugin->listener == m_listener) m_plugin->listener = nullptr;
    }
    m_plugin.reset();
  }

  // Calls the method by name, and tells whether there was a plug-in to call.
  template <class... Arguments>
  bool call(const std::string& method, const Arguments&... arguments) const {
    if (!require()) return false;
    m_plugin->call(method, arguments...);
    return true;
  }

  // Tells whether a plug-in is held, and runs `onMissing` when not.
  bool require() const {
    if (!m_plugin && m_onMissing) m_onMissing();
    return m_plugin != nullptr;
  }

  const std::string& name() const { return m_name; }
  explicit operator bool() const { return m_plugin != nullptr; }
  Protocol* operator->() const { return m_plugin.get(); }

 private:
  std::string m_name;
  std::function<void()> m_onMissing;
  std::shared_ptr<Protocol> m_plugin;
  const void* m_listener = nullptr;
};

}  // namespace plugin
