#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zelvo {

class LuaObject;

// A value of a LuaObject. Its type is its `index()`: 0 none, 1 boolean, 2 integer, 3 text, 4 list of texts, 5 an
// object, which it does not own.
using LuaParam = std::variant<std::monostate, bool, std::int32_t, std::string, std::vector<std::string>, LuaObject*>;

// Values by name, with an error flag.
class LuaObject {
 public:
  explicit LuaObject(bool isError = false) : m_isError(isError) {}

  // The first value of a name stays.
  void insertVal(const std::string& name, LuaParam value) { m_values.emplace(name, std::move(value)); }

  // Of type none when the name is absent.
  LuaParam getVal(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? LuaParam() : found->second;
  }

  const std::map<std::string, LuaParam>& getMap() const { return m_values; }
  bool isError() const { return m_isError; }

 private:
  bool m_isError;
  std::map<std::string, LuaParam> m_values;
};

}  // namespace zelvo
