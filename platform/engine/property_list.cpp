/*
 * Reads an XML property list with expat into a tree of values. The parser keeps a stack of open
 * elements: start() pushes one, text() fills it, and end() pops it and files it in its parent
 * under the key last read there.
 */
#include "engine/property_list.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "engine/files.h"
#include "engine/system_log.h"

namespace engine {

struct PropertyList::Parser {
  struct OpenElement {
    PropertyList value;
    std::string nextKey;
  };

  static void start(void* self, const char*, const char**) { static_cast<Parser*>(self)->open.emplace_back(); }

  // Expat may deliver one run of text in several pieces, so this appends.
  static void text(void* self, const char* text, int length) {
    static_cast<Parser*>(self)->open.back().value.m_text.append(text, length);
  }

  static void end(void* self, const char* tag) {
    auto& open = static_cast<Parser*>(self)->open;
    const std::string_view name = tag;
    PropertyList value = std::move(open.back().value);
    open.pop_back();
    // These elements hold no text of their own, so the tag becomes the text.
    if (name == "true" || name == "false") value.m_text = name;
    if (name == "key") {
      open.back().nextKey = value.m_text;
    } else {
      // A key "life" and then an integer 3 become the entry "life" with the text "3".
      open.back().value.m_entries.emplace_back(open.back().nextKey, std::move(value));
    }
  }

  // Starts with one element for the document itself, so that the outermost element has a parent to
  // go into.
  std::vector<OpenElement> open{1};
};

std::optional<PropertyList> PropertyList::load(const std::string& file) {
  const auto bytes = files::read(file);
  if (!bytes) return std::nullopt;

  Parser parser;
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat(XML_ParserCreate(nullptr), XML_ParserFree);
  XML_SetUserData(expat.get(), &parser);
  XML_SetElementHandler(expat.get(), Parser::start, Parser::end);
  XML_SetCharacterDataHandler(expat.get(), Parser::text);
  if (XML_Parse(expat.get(), bytes->data(), static_cast<int>(bytes->size()), XML_TRUE) == XML_STATUS_OK) {
    // The document holds <plist>, which holds the dictionary; neither has a key.
    const PropertyList& top = parser.open.front().value[""][""];
    if (!top.entries().empty()) return top;
  }
  systemLog(LogPriority::kError, "engine", "Cannot read the property list " + file);
  return std::nullopt;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  // Lets lookups be chained: a missing key leads to this empty value, whose own lookups lead here
  // again.
  static const PropertyList kNothing;
  const auto found = std::ranges::find(m_entries, key, &Entries::value_type::first);
  return found != m_entries.end() ? found->second : kNothing;
}

}  // namespace engine
