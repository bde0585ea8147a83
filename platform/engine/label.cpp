#include "engine/label.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "engine/canvas.h"

namespace engine {
namespace {

// Texts come from the server too; more than this fits on no screen.
constexpr std::size_t kLongestLine = 300;
constexpr std::size_t kMostLines = 200;

// How much of the paragraph's start goes on one line.
std::size_t lineLength(const Font& font, std::u32string_view paragraph, float limit, bool breaksAnywhere) {
  const std::u32string_view text = paragraph.substr(0, kLongestLine);
  if (limit <= 0 || text.empty() || font.width(text) <= limit) return text.size();
  const auto lengths = std::views::iota(std::size_t{1}, text.size());
  const auto tooLong =
      std::ranges::partition_point(lengths, [&](std::size_t n) { return font.width(text.substr(0, n)) <= limit; });
  const auto fitting = std::max<std::size_t>(tooLong - lengths.begin(), 1);
  const std::size_t blank = breaksAnywhere ? text.npos : text.rfind(U' ', fitting);
  return blank != text.npos && blank > 0 ? blank : fitting;
}

std::vector<std::u32string> wrap(const Font& font, const std::string& text, float limit, bool breaksAnywhere) {
  std::vector<std::u32string> lines;
  for (const std::string& paragraph : base::split(text, '\n')) {
    const std::u32string characters = base::decodeUtf8(paragraph);
    std::u32string_view rest = characters;
    do {
      if (lines.size() == kMostLines) return lines;
      rest.remove_prefix(lines.emplace_back(rest.substr(0, lineLength(font, rest, limit, breaksAnywhere))).size());
      rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace

Label::Label(std::string text, std::string font, float fontSize)
    : m_text(std::move(text)), m_font(std::move(font)), m_fontSize(fontSize) {
  setAnchor(anchor::kCentre);
  layOut();
}

void Label::setString(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  layOut();
}

void Label::setFont(std::string font, float size) {
  if (font == m_font && size == m_fontSize) return;
  m_font = std::move(font);
  m_fontSize = size;
  layOut();
}

void Label::setDimensions(float width, float height) {
  m_dimensions = {width, height};
  layOut();
}

void Label::setMaxLineWidth(float width) {
  m_maxLineWidth = width;
  layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
  m_horizontal = horizontal;
  m_vertical = vertical;
  layOut();
}

void Label::setLineSpacing(float spacing) {
  m_lineSpacing = spacing;
  layOut();
}

void Label::setLineBreakWithoutSpace(bool anywhere) {
  m_breaksAnywhere = anywhere;
  layOut();
}

void Label::layOut() {
  m_pieces.clear();
  const Font* font = m_font.empty() ? nullptr : Font::load(m_font, m_fontSize);
  if (!font) font = Font::system(m_fontSize);
  if (!font) return setSize(m_dimensions);

  const auto lines =
      wrap(*font, m_text, m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth, m_breaksAnywhere);
  const float pitch = font->lineHeight() + m_lineSpacing;
  Size needed{0, lines.empty() ? 0 : pitch * lines.size() - m_lineSpacing};
  std::vector<float> widths;
  for (const auto& line : lines) needed.width = std::max(needed.width, widths.emplace_back(font->width(line)));
  setSize({m_dimensions.width > 0 ? m_dimensions.width : needed.width,
           m_dimensions.height > 0 ? m_dimensions.height : needed.height});

  // Both enumerations count the halves of the spare room that go before the text.
  const float top = height() - (height() - needed.height) * static_cast<int>(m_vertical) / 2;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const Vec2 corner{(width() - widths[row]) * static_cast<int>(m_horizontal) / 2,
                      top - font->lineHeight() - pitch * row};
    for (Font::Piece& piece : font->shape(lines[row])) {
      piece.rect.origin += corner;
      m_pieces.push_back(std::move(piece));
    }
  }
}

void Label::draw(Canvas& canvas) const {
  for (const Font::Piece& piece : m_pieces)
    canvas.drawRect({piece.texture}, piece.rect, {{}, {1, 1}}, {color(), opacity()});
}

}  // namespace engine
