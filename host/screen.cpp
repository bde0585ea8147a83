/*
 * Finds out what is on the screen by recording the running scene into a canvas and copying the
 * list of nodes that the canvas reports as shown. Searches, texts and the dump all start from a
 * new recording, so they describe the scene at the time of the call and each costs a full pass
 * over it. With no running scene the list is empty.
 */
#include "host/screen.h"

#include <algorithm>

#include "base/text.h"
#include "engine/canvas.h"
#include "engine/director.h"

namespace host {
namespace {

// Counts the node itself and everything below it, so a node without children gives 1.
int countBelow(const engine::Node& node) {
  int count = 1;
  for (const engine::Node* const child : node.children()) count += countBelow(*child);
  return count;
}

}  // namespace

// Gives the form in which a script names the target.
std::string Target::describe() const { return isPicture ? "picture:" + name : quote(name); }

Target picture(std::string name) {
  Target target(std::move(name));
  target.isPicture = true;
  return target;
}

std::vector<ShownNode> shownNodes() {
  const engine::Scene* const scene = engine::director().runningScene();
  if (!scene) return {};
  engine::Canvas canvas;
  canvas.record(*scene, engine::visibleSize());
  std::vector<ShownNode> nodes;
  for (const auto& [node, bounds] : canvas.shownNodes()) {
    auto [kind, text, picture] = node->describe();
    // The strings are the entry's own and no node pointer is kept, so the list stays valid when
    // the scene changes.
    nodes.push_back({std::string(kind), std::move(text), std::move(picture), bounds});
  }
  return nodes;
}

std::vector<std::string> shownTexts() {
  std::vector<std::string> texts;
  for (ShownNode& node : shownNodes()) {
    if (!node.text.empty()) texts.push_back(std::move(node.text));
  }
  return texts;
}

std::optional<ShownNode> findShown(const Target& target) {
  const std::vector<ShownNode> nodes = shownNodes();
  const auto nameOf = [&](const ShownNode& node) -> const std::string& {
    return target.isPicture ? node.picture : node.text;
  };
  // The list runs from bottom to top, so searching it backwards finds the topmost match. An exact
  // match anywhere wins over a partial one above it: "Play" finds the label "Play" even under a
  // "Play again".
  auto found =
      std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& node) { return nameOf(node) == target.name; });
  if (found == nodes.rend()) {
    found = std::find_if(nodes.rbegin(), nodes.rend(),
                         [&](const auto& node) { return base::contains(nameOf(node), target.name); });
  }
  return found != nodes.rend() ? std::optional(*found) : std::nullopt;
}

std::string dumpTree() {
  std::string dump;
  for (const auto& [kind, text, picture, bounds] : shownNodes()) {
    dump += kind;
    // A node with both a text and a picture shows only its text.
    dump += !text.empty() ? ' ' + quote(text) : !picture.empty() ? ' ' + picture : "";
    dump +=
        base::format(" [%.0f %.0f %.0f %.0f]\n", bounds.left(), bounds.bottom(), bounds.size.width, bounds.size.height);
  }
  return dump;
}

int countNodes() {
  const engine::Scene* const scene = engine::director().runningScene();
  return scene ? countBelow(*scene) : 0;
}

// Arguments::quoted() in script.cpp reads this form back, so a text copied from the dump works in
// a script.
std::string quote(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
    quoted += c == '\n' ? 'n' : c;
  }
  return quoted + '"';
}

}  // namespace host
