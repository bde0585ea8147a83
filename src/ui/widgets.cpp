/*
 * Wraps making, placing and adding a node into single calls. The parent owns the new node, and the
 * caller gets a reference that is good as long as the node lives. The button helpers lead to a
 * MenuItem with a normal and a pressed face, given as files or built here as captioned
 * nine-patches.
 */
#include "ui/widgets.h"

#include "engine/director.h"

namespace ui {

using namespace engine;

// The ending becomes .png whatever it was: "a.jpg" gives "a_presseffect.png". Without a dot, rfind
// returns npos and the whole name is kept before the suffix.
std::string pressedTwin(const std::string& file) { return file.substr(0, file.rfind('.')) + "_presseffect.png"; }

Vec2 columnPoint(double x, double y) { return visibleSize().point(x, y); }

Node& addNode(Node& parent, const Placement& placement) { return parent.add(std::make_unique<Node>(), placement); }

Sprite& addSprite(Node& parent, const std::string& file, const Placement& placement) {
  return parent.add(std::make_unique<Sprite>(file), placement);
}

NinePatch& addNinePatch(Node& parent, const std::string& file, Size size, const Placement& placement) {
  return parent.add(std::make_unique<NinePatch>(file, size), placement);
}

Sprite& addBackground(Node& parent, const std::string& file, const Placement& placement) {
  Sprite& background = addSprite(parent, file, placement);
  // Set after the placement is applied, so the placement's own position has no effect here.
  background.setPosition(visibleSize().centre());
  background.stretchTo(visibleSize());
  return background;
}

void applyStyle(Label& label, const TextStyle& style) {
  label.setColor(style.color);
  // Left alignment and zeros mean "not asked for" and leave the label as it is. Applying a default
  // style to a label therefore does not undo an earlier width or spacing.
  if (style.align != HAlign::kLeft) label.setAlignment(style.align);
  if (style.width > 0) label.setDimensions(style.width);
  if (style.maxWidth > 0) label.setMaxLineWidth(style.maxWidth);
  if (style.lineSpacing != 0) label.setLineSpacing(style.lineSpacing);
}

Label& addLabel(Node& parent, const std::string& text, const TextStyle& style, const Placement& placement) {
  // The text comes last, so that it is laid out once.
  Label& label = parent.add(std::make_unique<Label>("", style.font, style.size), placement);
  applyStyle(label, style);
  label.setString(text);
  return label;
}

// A node 300 wide with a limit of 200 is scaled to about 0.67, one 150 wide to 1. Any scale set
// before is replaced.
void shrinkToWidth(Node& node, float width) { node.setScale(node.width() > width ? width / node.width() : 1); }

MenuItem& addButton(Node& parent, const std::string& file, MenuItem::Handler handler, const Placement& placement) {
  return addButton(parent, file, pressedTwin(file), std::move(handler), placement);
}

MenuItem& addButton(Node& parent, const std::string& normal, const std::string& pressed, MenuItem::Handler handler,
                    const Placement& placement) {
  return parent.add(std::make_unique<MenuItem>(normal, pressed, std::move(handler)), placement);
}

MenuItem& addButton(Node& parent, const CaptionedButton& look, MenuItem::Handler handler, const Placement& placement) {
  // The caption is placed in fractions of its own face, so it stays in proportion on a pressed
  // face of another size.
  const auto makeFace = [&](const std::string& file, const TextStyle& style, Size size) {
    auto face = std::make_unique<NinePatch>(file, size);
    addLabel(*face, look.caption, style, {.at = face->point(look.captionAt.x, look.captionAt.y)});
    return face;
  };
  // The fallback for the held caption is derived from the normal style: a 24 point white caption
  // becomes 22 point yellow. A given pressedStyle replaces it entirely, without the reduction.
  TextStyle held = look.style;
  held.size -= 2;
  held.color = color::kYellow;
  auto pressed = makeFace(look.pressedPicture.empty() ? look.picture : look.pressedPicture,
                          look.pressedStyle.value_or(held), look.pressedSize.value_or(look.size));
  pressed->setOpacity(look.pressedOpacity);
  return parent.add(
      std::make_unique<MenuItem>(makeFace(look.picture, look.style, look.size), std::move(pressed), std::move(handler)),
      placement);
}

MenuItem& addCornerButton(Node& parent, MenuItem::Handler handler, const Placement& placement,
                          const std::string& file) {
  Sprite& plate =
      addSprite(parent, picture::kCornerPlate, {.at = visibleSize().point(0, 1), .anchor = anchor::kTopLeft});
  // The caller's placement comes second, so that it can move the plate away from the corner.
  plate.apply(placement);
  // The button is a child of the plate and stands at the plate's centre, so it follows wherever
  // the placement puts the plate.
  return addButton(plate, file, std::move(handler), {.at = plate.centre(), .z = 1});
}

}  // namespace ui
