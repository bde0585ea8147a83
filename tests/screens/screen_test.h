#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "records/shop_records.h"
#include "tests/support/shell_test.h"
#include "ui/style.h"

namespace screens_test {

using namespace std::chrono_literals;
using engine::settings;
using host::picture;

// Where the pictures whose names contain that are, from the top of the screen down.
inline std::vector<engine::Vec2> placesOf(const std::string& pictureName) {
  std::vector<engine::Vec2> places;
  for (const host::ShownNode& node : host::shownNodes()) {
    if (node.picture.find(pictureName) != std::string::npos) places.push_back(node.bounds.centre());
  }
  std::ranges::stable_sort(places, std::greater(), &engine::Vec2::y);
  return places;
}

inline long countOf(const std::string& text) { return std::ranges::count(host::shownTexts(), text); }

// How many button clicks that plays.
inline long clicksOf(const std::function<void()>& act) {
  engine::audio::resetStatus();
  act();
  return std::ranges::count(engine::audio::status().recentEffects, std::string("sounds/Vyn_button_click.mp3"),
                            &engine::audio::Sound::file);
}

// The bounds of the first shown label with that text, or of the first picture whose name contains it.
inline engine::Rect boundsOf(const std::string& target, bool isPicture = false) {
  for (const host::ShownNode& node : host::shownNodes()) {
    if (isPicture ? node.picture.find(target) != std::string::npos : node.text == target) return node.bounds;
  }
  ADD_FAILURE() << "nothing shows " << target;
  return {};
}

namespace detail {

inline engine::Node* nodeShowing(engine::Node& root, const std::string& target, bool visibleOnly) {
  if (visibleOnly && !root.isVisible()) return nullptr;
  const engine::Node::Description seen = root.describe();
  if (seen.text == target || (!seen.picture.empty() && seen.picture.find(target) != std::string::npos)) return &root;
  for (engine::Node* const child : root.children()) {
    if (engine::Node* const found = nodeShowing(*child, target, visibleOnly)) return found;
  }
  return nullptr;
}

}  // namespace detail

// The first node under `root`, in drawing order, whose text equals `target` or whose picture's name contains it,
// shown or not (a button's held face, say); for what the shown bounds do not tell, such as z order and scale.
inline engine::Node* nodeShowing(engine::Node& root, const std::string& target) {
  return detail::nodeShowing(root, target, false);
}

// The first of them on the running scene that is shown.
inline engine::Node* nodeShowing(const std::string& target) {
  engine::Node* const scene = engine::director().runningScene();
  return scene ? detail::nodeShowing(*scene, target, true) : nullptr;
}

// Where a node stands in its parent: a label's size in points (0 for a picture), place, anchor and depth.
struct Placed {
  float points = 0;
  engine::Vec2 at;
  engine::Vec2 anchor = engine::anchor::kCentre;
  int z = 0;

  static Placed of(const engine::Node& node) {
    const auto* const label = dynamic_cast<const engine::Label*>(&node);
    return {label ? label->fontSize() : 0, node.position(), node.anchor(), node.z()};
  }
  bool operator==(const Placed& other) const {
    const auto near = [](engine::Vec2 a, engine::Vec2 b) {
      return std::abs(a.x - b.x) < 0.01 && std::abs(a.y - b.y) < 0.01;
    };
    return points == other.points && near(at, other.at) && near(anchor, other.anchor) && z == other.z;
  }
  friend void PrintTo(const Placed& placed, std::ostream* out) {
    *out << placed.points << " pt at (" << placed.at.x << ", " << placed.at.y << ") from (" << placed.anchor.x << ", "
         << placed.anchor.y << ") z " << placed.z;
  }
};

// How large a text is at that size, drawn unscaled.
inline engine::Size naturalSize(const std::string& text, float size, const char* font = ui::font::kMain) {
  engine::Label label("", font, size);
  label.setString(text);
  return label.size();
}

// The lobby on a scripted server.
class ScreenTest : public support::ShellTest {
 protected:
  // Each ends on a main menu that stands still, with the tutorial pages seen.
  void reachMenuAsGuest() {
    enterAsGuest();
    calmDown();
  }
  void reachMenuSocially() {
    enterSocially();
    calmDown();
  }

  // The public table costs 1000; a private one is locked from 9000 on.
  static VynPlayerUpdateMoneyStruct wallet(const std::vector<std::int64_t>& privateCosts = {500, 2000, 9000}) {
    std::vector<tableCostsInfoStruct> rows{{.tablecost = 1000, .snakebite = 200, .jackpot = 5}};
    for (const std::int64_t cost : privateCosts) rows.push_back({.isLocked = cost >= 9000, .tablecost = cost});
    return {.money = "5000", .level = "1", .tableCosts = rows};
  }

  static void offerProducts(std::vector<ProductInfoStruct> products, const std::string& offerWall = {}) {
    shell().OnGetProductListSuccess({.products = std::move(products), .offerwall = offerWall});
  }

  // A field of the latest request in that namespace.
  std::string sent(const std::string& ns, const std::string& field) {
    return wire.request(ns).child(ns, "query")->childText(field);
  }

 private:
  void calmDown() {
    for (const char* key : {"CLASSIC TUTORIAL CONSUMED", "SATTA_MODE_TUTORIAL"}) settings().setBool(key, true);
    player().wait(1.5s);
  }
};

}  // namespace screens_test
