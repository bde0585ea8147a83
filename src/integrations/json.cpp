#include "integrations/json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace zelvo::json {

rapidjson::Document parse(std::string_view text) {
  rapidjson::Document document;
  // Iteratively, so that deep nesting cannot exhaust the stack.
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  return document;
}

std::string write(const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  value.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

std::string writeObject(const std::vector<std::pair<std::string, std::string>>& members) {
  rapidjson::Document object(rapidjson::kObjectType);
  for (const auto& [name, value] : members) {
    object.AddMember(makeText(name, object), makeText(value, object), object.GetAllocator());
  }
  return write(object);
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
  static const rapidjson::Value kNull;
  if (!object.IsObject()) return kNull;
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? kNull : found->value;
}

std::string text(const rapidjson::Value& value) {
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

rapidjson::Value makeText(const std::string& text, rapidjson::Document& owner) {
  return {text.data(), static_cast<rapidjson::SizeType>(text.size()), owner.GetAllocator()};
}

}  // namespace zelvo::json
