#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextBlock {
  std::string text;
  bool isHeading = false;
  bool operator==(const TextBlock&) const = default;
};

// The title, headings, paragraphs and list items of a page, without markup. Any bytes will do as a page.
std::vector<TextBlock> textBlocksOf(std::string_view html);

}  // namespace engine
