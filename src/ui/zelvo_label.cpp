/*
 * Chooses a label's font by its text: the given font if all bytes are ASCII, otherwise the
 * system's. The choice is made in the constructor and again with each setString, for which the
 * given font and a whole-number size are remembered.
 */
#include "ui/zelvo_label.h"

#include <algorithm>

using namespace engine;

std::unique_ptr<ZelvoLabel> ZelvoLabel::createLabelWithTTF(const std::string& text, const std::string& font, float size,
                                                           Size dimensions, HAlign horizontal, VAlign vertical) {
  // The font file matters only for plain text, so other text gets its label even if the font
  // cannot be loaded.
  if (checkIfUTF(text) && !Font::load(font, size)) return nullptr;
  auto label = std::make_unique<ZelvoLabel>(text, font, size);
  label->setDimensions(dimensions.width, dimensions.height);
  label->setAlignment(horizontal, vertical);
  return label;
}

// The base is initialised first and reads `font` before it is moved into the member. Both sizes
// drop the fraction, so 24.7 is kept as 24.
ZelvoLabel::ZelvoLabel(const std::string& text, std::string font, float size)
    : Label(text, checkIfUTF(text) ? font : kSystemFont, std::trunc(size)),
      m_plainFont(std::move(font)),
      m_fontSize(static_cast<int>(size)) {}

bool ZelvoLabel::checkIfUTF(std::string_view text) {
  // An empty text counts as plain. The bytes must be taken as unsigned: where char is signed,
  // bytes from 0x80 up would be negative and pass the test.
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

void ZelvoLabel::setString(const std::string& text) {
  // The font is set with each text, so a label that fell back to the system font returns to its
  // own when plain text follows.
  setFont(checkIfUTF(text) ? m_plainFont : kSystemFont, static_cast<float>(m_fontSize));
  Label::setString(text);
}

void ZelvoLabel::setLocalFontSize(int size) {
  if (size == m_fontSize) return;
  m_fontSize = size;
  if (font() == kSystemFont) setFont(kSystemFont, static_cast<float>(size));
}

void ZelvoLabel::setColor(Color color) {
  // applyStyle calls this through the base class, so a style in the default white leaves the
  // colour alone.
  if (color != color::kWhite) Label::setColor(color);
}

ZelvoLabel& ui::addZelvoLabel(Node& parent, const std::string& text, const TextStyle& style,
                              const Placement& placement) {
  ZelvoLabel& label = parent.add(std::make_unique<ZelvoLabel>("", style.font, style.size), placement);
  applyStyle(label, style);
  label.setString(text);
  return label;
}
