#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A value of an XML property list: a dictionary, or anything else as its text ("true" and "false" included).
class PropertyList {
 public:
  using Entries = std::vector<std::pair<std::string, PropertyList>>;

  // The top dictionary. Nothing, and a log line, if the asset is missing or damaged.
  static std::optional<PropertyList> load(const std::string& file);

  // An empty value for a key that is not there.
  const PropertyList& operator[](std::string_view key) const;
  const Entries& entries() const { return m_entries; }
  const std::string& text() const { return m_text; }

 private:
  struct Parser;

  std::string m_text;
  Entries m_entries;
};

}  // namespace engine
