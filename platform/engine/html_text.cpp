/*
 * One pass cuts the page in turn at '<' and '>' and adds the text between tags to an open block. A
 * heading or block tag, whether it opens or closes, ends that block and starts the next. Other
 * tags leave the block open, so "a <b>b</b>" stays one text.
 */
#include "engine/html_text.h"

#include <algorithm>

#include "base/text.h"

namespace engine {
namespace {

constexpr std::size_t kMostBlocks = 500;
constexpr std::string_view kHeadingTags[] = {"title", "h1", "h2", "h3", "h4"};
constexpr std::string_view kBlockTags[] = {"p", "div", "li", "br", "tr", "ul", "ol"};
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&nbsp;", " "}};

// A run of white space becomes one space even across calls, because the check looks at the end of
// `text`. Entities are decoded once, so "&amp;lt;" gives "&lt;", and an unknown one stays as
// written.
void appendText(std::string& text, std::string_view source) {
  while (!source.empty()) {
    const auto entity =
        std::ranges::find_if(kEntities, [&](const auto& known) { return source.starts_with(known.first); });
    if (entity != std::end(kEntities)) {
      text += entity->second;
    } else if (!base::contains(base::kWhiteSpace, source.substr(0, 1))) {
      text += source.front();
    } else if (!text.ends_with(' ')) {
      text += ' ';
    }
    source.remove_prefix(entity != std::end(kEntities) ? entity->first.size() : 1);
  }
}

// The text before the next `mark`, which is taken off too.
std::string_view takeUntil(std::string_view& text, char mark) {
  const std::string_view taken = text.substr(0, text.find(mark));
  // Without a mark the whole text is taken, and min() keeps the removal within it.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

std::vector<TextBlock> textBlocksOf(std::string_view html) {
  std::vector<TextBlock> blocks;
  TextBlock open;
  const auto close = [&] {
    open.text = std::string(base::trim(open.text));
    // A page's first heading often repeats its title.
    if (!open.text.empty() && (blocks.empty() || blocks.back() != open)) blocks.push_back(open);
  };

  bool inCode = false;
  while (!html.empty() && blocks.size() < kMostBlocks) {
    const std::string_view text = takeUntil(html, '<');
    if (!inCode) appendText(open.text, text);

    const std::string_view tag = takeUntil(html, '>');
    const bool opens = !tag.starts_with('/');
    // Without its slashes, "/P" or "br/" is found in the tables as "p" or "br".
    const std::string name = base::toLower(base::trim(tag.substr(0, tag.find_first_of(base::kWhiteSpace)), "/"));
    if (name == "script" || name == "style") inCode = opens;
    const bool isHeading = std::ranges::count(kHeadingTags, name) > 0;
    if (!isHeading && std::ranges::count(kBlockTags, name) == 0) continue;
    close();
    // A closing tag starts a plain block, so text after a heading is not taken for part of it.
    open = {opens && name == "li" ? "• " : "", opens && isHeading};
  }
  close();
  return blocks;
}

}  // namespace engine
