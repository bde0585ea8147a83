#pragma once

#include <functional>
#include <string_view>

#include "engine/font.h"
#include "engine/node.h"

namespace engine {

// The width of a stretch of one line.
using MeasureText = std::function<float(std::u32string_view)>;

// The lines of `text` no wider than `limit`, 0 being no limit. Lines break at blanks, or anywhere with
// `breaksAnywhere`, and inside a word only where it is wider than a line. Every word is measured once, and once more
// each character of a word that is split, so the cost grows with the text's length and not with its square.
std::vector<std::u32string> wrapText(std::string_view text, float limit, bool breaksAnywhere, const MeasureText& width);

enum class HAlign { kLeft, kCentre, kRight };
enum class VAlign { kTop, kCentre, kBottom };

// Text in the node's colour, centred on its position. Its size is right after every change.
class Label : public Node {
 public:
  static constexpr const char* kSystemFont = "";

  // `font` is an asset, or kSystemFont, which also stands in for a missing or damaged one.
  Label(std::string text, std::string font, float fontSize);

  const std::string& text() const { return m_text; }
  virtual void setString(const std::string& text);

  const std::string& font() const { return m_font; }
  float fontSize() const { return m_fontSize; }
  void setFont(std::string font, float size);

  // A fixed width, at which lines wrap, and a fixed height. 0 leaves that side to the text.
  void setDimensions(float width, float height = 0);
  Size dimensions() const { return m_dimensions; }
  // Wraps like a fixed width, but the label is only as wide as its text. 0 is no limit.
  void setMaxLineWidth(float width);
  void setAlignment(HAlign horizontal, VAlign vertical = VAlign::kTop);
  HAlign horizontalAlignment() const { return m_horizontal; }
  VAlign verticalAlignment() const { return m_vertical; }
  // Extra room between lines.
  void setLineSpacing(float spacing);
  // Otherwise lines break at blanks, and inside a word only when it is wider than a line.
  void setLineBreakWithoutSpace(bool anywhere);

  Description describe() const override { return {.kind = "Label", .text = m_text}; }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  void layOut();

  std::string m_text;
  std::string m_font;
  float m_fontSize;
  Size m_dimensions;
  float m_maxLineWidth = 0;
  float m_lineSpacing = 0;
  HAlign m_horizontal = HAlign::kLeft;
  VAlign m_vertical = VAlign::kTop;
  bool m_breaksAnywhere = false;
  std::vector<Font::Piece> m_pieces;
};

}  // namespace engine
