#pragma once

#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/style.h"

// Makes a node, places it and adds it in one call. None of these fails: a missing picture gives an empty node.
//
//   auto& plate = ui::addSprite(*this, kPlate, {.at = point(0.5, 0.8)});
//   ui::addLabel(plate, "WINNER", {.size = 30, .color = color::kYellow}, {.at = plate.centre()});
namespace ui {

struct TextStyle {
  float size = 24;
  engine::Color color = engine::color::kWhite;
  const char* font = font::kMain;
  engine::HAlign align = engine::HAlign::kLeft;
  float width = 0;     // a fixed width, at which the text wraps
  float maxWidth = 0;  // wraps too, but the label is only as wide as its text
  float lineSpacing = 0;
};

// The picture that a button shows while it is held: "a.png" has "a_presseffect.png".
std::string pressedTwin(const std::string& file);

// A point in fractions of the visible screen.
engine::Vec2 columnPoint(double x, double y);

engine::Node& addNode(engine::Node& parent, const engine::Placement& placement = {});
engine::Sprite& addSprite(engine::Node& parent, const std::string& file, const engine::Placement& placement = {});
engine::NinePatch& addNinePatch(engine::Node& parent, const std::string& file, engine::Size size,
                                const engine::Placement& placement = {});
// Stretched over the whole screen.
engine::Sprite& addBackground(engine::Node& parent, const std::string& file, const engine::Placement& placement = {});

void applyStyle(engine::Label& label, const TextStyle& style);
engine::Label& addLabel(engine::Node& parent, const std::string& text, const TextStyle& style,
                        const engine::Placement& placement = {});
// Scales a label down, never up, until it is no wider than that.
void shrinkToWidth(engine::Node& node, float width);

// Shows the picture's pressed twin while it is held.
engine::MenuItem& addButton(engine::Node& parent, const std::string& file, engine::MenuItem::Handler handler,
                            const engine::Placement& placement = {});
// An empty `pressed` keeps the normal picture.
engine::MenuItem& addButton(engine::Node& parent, const std::string& normal, const std::string& pressed,
                            engine::MenuItem::Handler handler, const engine::Placement& placement = {});

// A nine-patch button with a caption in its middle.
struct CaptionedButton {
  std::string caption;
  engine::Size size;
  std::optional<engine::Size> pressedSize;  // by default the same; a smaller face keeps to the lower left
  std::string picture = picture::kPlainButton;
  std::string pressedPicture;  // empty: the same
  TextStyle style;
  std::optional<TextStyle> pressedStyle;  // by default yellow, and 2 smaller
  int pressedOpacity = engine::kOpaque;
  engine::Vec2 captionAt = engine::anchor::kCentre;  // in fractions of the size
};
engine::MenuItem& addButton(engine::Node& parent, const CaptionedButton& look, engine::MenuItem::Handler handler,
                            const engine::Placement& placement = {});

// The plate in the screen's top-left corner with a button on it: the back arrow, or a picture with a pressed twin.
// The placement is the plate's.
engine::MenuItem& addCornerButton(engine::Node& parent, engine::MenuItem::Handler handler,
                                  const engine::Placement& placement = {},
                                  const std::string& file = ui::picture::kBackButton);

}  // namespace ui
