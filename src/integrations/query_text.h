#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

// The pieces between separators. Empty ones count, but a separator at the end adds none.
std::vector<std::string> getVectorFromTokenSeperatedString(std::string_view text, char separator);

// A query value in form encoding: a blank becomes "+", and what is not a letter, a digit or one of "-_.!~*'()" a
// "%XX".
std::string formEncode(std::string_view value);

}  // namespace zelvo
