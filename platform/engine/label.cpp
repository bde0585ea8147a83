#include "engine/label.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "engine/canvas.h"

namespace engine {
namespace {

// Texts come from the server too; more than this fits on no screen.
constexpr std::size_t kLongestLine = 300;
constexpr std::size_t kMostLines = 200;
constexpr std::size_t kNone = std::u32string_view::npos;

// Fills lines greedily, word by word.
class Breaker {
 public:
  Breaker(std::u32string_view text, float limit, bool breaksAnywhere, const MeasureText& width,
          std::vector<std::u32string>& lines)
      : m_text(text), m_limit(limit), m_breaksAnywhere(breaksAnywhere), m_width(width), m_lines(lines) {}

  void run() {
    // A paragraph's leading blanks stay on its first line; a line that a break begins drops them.
    m_end = std::min(m_text.find_first_not_of(U' '), m_text.size());
    m_filled = m_end * blank();
    for (std::size_t from = m_end; from < m_text.size() && !full();) {
      const std::size_t to = std::min(m_text.find(U' ', from), m_text.size());
      place(from, to);
      from = std::min(m_text.find_first_not_of(U' ', to), m_text.size());
    }
    if (m_start != kNone) breakLine();
  }

 private:
  bool full() const { return m_lines.size() >= kMostLines; }
  float blank() {
    if (!m_blank) m_blank = m_width(U" ");
    return *m_blank;
  }
  float measure(std::size_t from, std::size_t to) const { return m_width(m_text.substr(from, to - from)); }

  void place(std::size_t from, std::size_t to) {
    for (bool splitting = false; from < to && !full();) {
      if (m_start == kNone) m_start = m_end = from;
      const float gap = m_words.empty() ? 0 : (from - m_end) * blank();
      const std::size_t room = kLongestLine - std::min(kLongestLine, from - m_start);
      if (!splitting) {
        const float width = to - from <= room ? measure(from, to) : m_limit + 1;
        if (m_filled + gap + width <= m_limit) return add(from, to, gap + width);
        splitting = m_words.empty() || m_breaksAnywhere;
        if (!splitting) {
          breakLine();
          continue;
        }
      }
      // Fill what is left of the line, a character at a time.
      float width = gap;
      std::size_t end = from;
      for (float next = 0; end < to && end - from < room; width += next, ++end)
        if (next = measure(end, end + 1); m_filled + width + next > m_limit) break;
      if (end == from && m_words.empty()) width += measure(end, end + 1), ++end;
      if (end > from) add(from, end, width);
      if (end == to) return;
      breakLine();
      from = end;
    }
  }

  void add(std::size_t from, std::size_t to, float width) {
    m_words.push_back(from);
    m_end = to;
    m_filled += width;
  }

  // Ends the line after its last word. Words measured apart may fall short of the line measured whole; then the last
  // words begin the next line.
  void breakLine() {
    std::size_t kept = m_words.size();
    std::size_t cut = m_end;
    while (kept > 1 && measure(m_start, cut) > m_limit) cut = m_text.find_last_not_of(U' ', m_words[--kept] - 1) + 1;
    m_lines.emplace_back(m_text.substr(m_start, cut - m_start));
    if (kept == m_words.size()) {
      m_words.clear();
      m_start = kNone;
      m_filled = 0;
      return;
    }
    m_words.erase(m_words.begin(), m_words.begin() + static_cast<std::ptrdiff_t>(kept));
    m_start = m_words.front();
    m_filled = measure(m_start, m_end);
  }

  std::u32string_view m_text;
  float m_limit;
  bool m_breaksAnywhere;
  const MeasureText& m_width;
  std::vector<std::u32string>& m_lines;
  std::optional<float> m_blank;
  std::size_t m_start = 0;           // of the line being filled, kNone before its first word
  std::size_t m_end = 0;             // of its last word
  float m_filled = 0;                // its width up to there
  std::vector<std::size_t> m_words;  // where its words begin
};

// Shapes one line; its width is where its last piece ends.
float shapeLine(const Font& font, std::u32string_view line, Vec2 corner, std::vector<Font::Piece>& pieces) {
  float width = 0;
  for (Font::Piece& piece : font.shape(line)) {
    width = piece.rect.origin.x + piece.rect.size.width;
    piece.rect.origin += corner;
    pieces.push_back(std::move(piece));
  }
  return width;
}

}  // namespace

std::vector<std::u32string> wrapText(std::string_view text, float limit, bool breaksAnywhere,
                                     const MeasureText& width) {
  std::vector<std::u32string> lines;
  for (const std::string& paragraph : base::split(text, '\n')) {
    if (lines.size() >= kMostLines) break;
    const std::u32string characters = base::decodeUtf8(paragraph);
    if (limit > 0) {
      Breaker(characters, limit, breaksAnywhere, width, lines).run();
      continue;
    }
    // Without a width only a line's length is bounded.
    std::u32string_view rest = characters;
    do {
      if (lines.size() >= kMostLines) return lines;
      rest.remove_prefix(lines.emplace_back(rest.substr(0, kLongestLine)).size());
      rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
    } while (!rest.empty());
  }
  if (lines.size() > kMostLines) lines.resize(kMostLines);
  return lines;
}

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

  const float limit = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
  const auto lines =
      wrapText(m_text, limit, m_breaksAnywhere, [font](std::u32string_view line) { return font->width(line); });
  const float pitch = font->lineHeight() + m_lineSpacing;
  const float textHeight = lines.empty() ? 0 : pitch * lines.size() - m_lineSpacing;

  // Each line is shaped once, from the text's top left; alignment moves its pieces after.
  std::vector<std::pair<std::size_t, float>> shaped;  // first piece, width
  float textWidth = 0;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const std::size_t first = m_pieces.size();
    const float lineWidth = shapeLine(*font, lines[row], {0, -font->lineHeight() - pitch * row}, m_pieces);
    shaped.emplace_back(first, lineWidth);
    textWidth = std::max(textWidth, lineWidth);
  }
  setSize({m_dimensions.width > 0 ? m_dimensions.width : textWidth,
           m_dimensions.height > 0 ? m_dimensions.height : textHeight});

  // Both enumerations count the halves of the spare room that go before the text.
  const float top = height() - (height() - textHeight) * static_cast<int>(m_vertical) / 2;
  for (std::size_t row = 0; row < shaped.size(); ++row) {
    const auto [first, lineWidth] = shaped[row];
    const std::size_t last = row + 1 < shaped.size() ? shaped[row + 1].first : m_pieces.size();
    const Vec2 shift{(width() - lineWidth) * static_cast<int>(m_horizontal) / 2, top};
    for (std::size_t piece = first; piece < last; ++piece) m_pieces[piece].rect.origin += shift;
  }
}

void Label::draw(Canvas& canvas) const {
  for (const Font::Piece& piece : m_pieces)
    canvas.drawRect({piece.texture}, piece.rect, {{}, {1, 1}}, {color(), opacity()});
}

}  // namespace engine
