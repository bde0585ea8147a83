#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// JSON from outside, read without trusting its shape. For .cpp files only: RapidJSON is heavy.
namespace zelvo::json {

// Null when the text does not parse.
rapidjson::Document parse(std::string_view text);
std::string write(const rapidjson::Value& value);
// An object of texts, in the order given; names may repeat.
std::string writeObject(const std::vector<std::pair<std::string, std::string>>& members);

// Null when `object` is no object or has no such member.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name);
// Empty when the value is no text.
std::string text(const rapidjson::Value& value);

rapidjson::Value makeText(const std::string& text, rapidjson::Document& owner);

}  // namespace zelvo::json
