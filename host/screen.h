#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

// What the player can see now: the nodes that draw something on the screen and are not behind an opaque background.
namespace host {

struct ShownNode {
  std::string kind;
  std::string text;
  std::string picture;
  engine::Rect bounds;
};

// A label by its text, or a picture by its file name.
struct Target {
  Target(std::string text) : name(std::move(text)) {}
  Target(const char* text) : name(text) {}

  std::string name;
  bool isPicture = false;

  std::string describe() const;
};

Target picture(std::string name);

// Bottom first.
std::vector<ShownNode> shownNodes();
std::vector<std::string> shownTexts();
// The topmost label that equals the text, else the topmost that contains it; or the topmost picture whose name does.
std::optional<ShownNode> findShown(const Target& target);
// One line for each shown node.
std::string dumpTree();
// All nodes of the running scene, shown or not.
int countNodes();

// In double quotes, with line breaks, quotes and backslashes escaped.
std::string quote(const std::string& text);

}  // namespace host
