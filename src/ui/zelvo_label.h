#pragma once

#include "engine/label.h"
#include "ui/widgets.h"

// A label for text that players wrote: plain ASCII is set in the given font, any other text in the system's.
class ZelvoLabel : public engine::Label {
 public:
  // Null if the text is plain and the font is missing or damaged.
  static std::unique_ptr<ZelvoLabel> createLabelWithTTF(const std::string& text, const std::string& font, float size,
                                                        engine::Size dimensions = {},
                                                        engine::HAlign horizontal = engine::HAlign::kLeft,
                                                        engine::VAlign vertical = engine::VAlign::kTop);
  ZelvoLabel(const std::string& text, std::string font, float size);

  // True for plain ASCII, whatever the name suggests.
  static bool checkIfUTF(std::string_view text);

  void setString(const std::string& text) override;
  // White is ignored: a coloured label stays coloured.
  void setColor(engine::Color color) override;

  void setWidth(float width) { setDimensions(width, dimensions().height); }
  void setHorizontalAlignment(engine::HAlign horizontal) { setAlignment(horizontal, verticalAlignment()); }
  void setVerticalAlignment(engine::VAlign vertical) { setAlignment(horizontalAlignment(), vertical); }
  // Takes effect at once only for text in the system's font; plain text takes it at its next change.
  void setLocalFontSize(int size);

 private:
  std::string m_plainFont;
  int m_fontSize;  // Every change of text sets it again.
};

namespace ui {

ZelvoLabel& addZelvoLabel(engine::Node& parent, const std::string& text, const TextStyle& style,
                          const engine::Placement& placement = {});

}  // namespace ui
