#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace java {

using TextList = std::vector<std::string>;           // String[]
using TextMap = std::map<std::string, std::string>;  // Hashtable<String, String>

// An org.json.JSONObject, each member as text.
struct JsonObject {
  TextMap members;
  bool operator==(const JsonObject&) const = default;
};

// A Java object, kept alive as long as a copy of this exists.
struct Object {
  std::string className;            // With slashes, as in a signature.
  std::shared_ptr<void> reference;  // The back end's own.
  bool operator==(const Object&) const = default;
};

// What can cross the bridge. Texts are UTF-8; std::monostate is `void`.
using Value = std::variant<std::monostate, bool, int, std::string, TextList, TextMap, JsonObject, Object>;

}  // namespace java
