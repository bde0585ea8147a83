/*
 * Lists what is wrong with the layout of the running scene, one line of text for each fault. The
 * scene is recorded into a canvas, and its shown nodes are copied, in the order they are drawn,
 * into a list that Check works on. Check first finds the last node that covers the screen, then
 * looks at labels, buttons and board squares from there on. Allowances silence a fault by a part
 * of a picture's name or by a label's exact text. The list points at live nodes, so the scene must
 * not change while a check runs.
 */
#include "tests/walk/layout_check.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "game/pieces/game_board.h"
#include "host/screen.h"

namespace walk {
namespace {

using engine::Node;
using engine::Rect;

// Rounding in the layouts and the glyphs' own margins.
constexpr float kSlack = 2;
// A picture that hides less of a label than this share leaves it readable: a label's box holds room for accents and
// descenders, which most texts do not use.
constexpr float kReadable = 0.2f;
// A picture so much larger than a label, with the same parent, is a panel that the label is written on.
constexpr float kPanelToText = 4;

// One node as the canvas showed it. The drawn rectangle comes from the canvas, while worldRect()
// works from the node's own size; the checks use both.
struct Shown {
  const Node* node;
  Rect drawn;
  std::string kind;
  std::string text;
  std::string picture;
};

Rect worldRect(const Node& node) { return node.toWorldTransform().bounds({{}, node.size()}); }

// A negative amount shrinks: by -2, a width of 10 becomes 6.
Rect grown(const Rect& rect, float by) {
  return {{rect.left() - by, rect.bottom() - by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

// With a slack of 2, a left edge at -1.5 is still inside a screen that starts at 0, and one at
// -2.5 is not.
bool inside(const Rect& inner, const Rect& outer) {
  const Rect room = grown(outer, kSlack);
  return inner.left() >= room.left() && inner.right() <= room.right() && inner.bottom() >= room.bottom() &&
         inner.top() <= room.top();
}

// Without the test for empty, two negative sides would multiply to a positive area.
float area(const Rect& rect) { return rect.isEmpty() ? 0 : rect.size.width * rect.size.height; }

// Labels are not among these kinds, so one label is not reported for covering another.
bool isPicture(const Shown& shown) {
  return shown.kind == "Sprite" || shown.kind == "NinePatch" || shown.kind == "ProgressTimer" || shown.kind == "Model";
}

// A node is not below itself; callers that want the node too compare it on their own.
bool isBelow(const Node& node, const Node& ancestor) {
  for (const Node* up = node.parent(); up; up = up->parent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

template <class T>
const T* ancestorOf(const Node& node) {
  for (const Node* up = node.parent(); up; up = up->parent()) {
    if (const auto* found = dynamic_cast<const T*>(up)) return found;
  }
  return nullptr;
}

// The picture that a label is written on: its nearest ancestor that draws one.
const Node* panelOf(const Node& label) {
  for (const Node* up = label.parent(); up; up = up->parent()) {
    const std::string_view kind = up->describe().kind;
    // Narrower than isPicture(): a progress bar or a model among the ancestors is passed over and
    // the search goes on upwards.
    if (kind == "Sprite" || kind == "NinePatch") return up;
  }
  return nullptr;
}

std::string nameOf(const Shown& shown) { return shown.text.empty() ? shown.picture : host::quote(shown.text); }

std::string where(const Rect& rect) {
  return base::format("[%.0f %.0f %.0f %.0f]", rect.left(), rect.bottom(), rect.size.width, rect.size.height);
}

// Good for one run, which moves the faults out. The allowances are held by reference and must
// outlive the object.
class Check {
 public:
  Check(std::vector<Shown> shown, const std::vector<Allowance>& allowed)
      : m_shown(std::move(shown)), m_allowed(allowed) {
    m_screen = {{0, 0}, engine::visibleSize()};
  }

  std::vector<std::string> run() {
    // What lies under a veil over the whole screen is out of play: a dialog or an overlay covers it on purpose.
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
      // There is no break, so the last covering node wins. If none covers the screen, the index
      // stays 0 and everything is in play.
      if (inside(m_screen, m_shown[i].drawn)) m_front = i;
    }
    for (std::size_t i = m_front; i < m_shown.size(); ++i) {
      if (m_shown[i].kind == "Label" && !m_shown[i].text.empty()) checkLabel(i);
    }
    // Both of these start from m_front as well, so they must come after the loop that sets it.
    checkButtons();
    checkSquares();
    return std::move(m_faults);
  }

 private:
  bool allowsText(const std::string& text) const {
    return std::ranges::any_of(m_allowed, [&](const Allowance& a) { return !a.text.empty() && a.text == text; });
  }
  bool allowsPicture(const std::string& picture) const {
    // A part of the name is enough here. The test for empty matters, because every name contains
    // the empty string, and an allowance for a text alone would excuse every picture.
    return std::ranges::any_of(
        m_allowed, [&](const Allowance& a) { return !a.picture.empty() && base::contains(picture, a.picture); });
  }

  void checkLabel(std::size_t index) {
    const Shown& label = m_shown[index];
    // Inside a scroll view a label may stand off the screen until it is scrolled to, so only the
    // other checks apply to it.
    const bool scrolls = ancestorOf<engine::ScrollView>(*label.node) != nullptr;
    if (!scrolls && !inside(worldRect(*label.node), m_screen) && !allowsText(label.text)) {
      m_faults.push_back(nameOf(label) + " leaves the screen at " + where(worldRect(*label.node)));
    }
    if (const Node* panel = panelOf(*label.node); panel && !inside(label.drawn, worldRect(*panel)) &&
                                                  !allowsText(label.text) &&
                                                  !allowsPicture(panel->describe().picture)) {
      m_faults.push_back(nameOf(label) + " leaves its panel " + panel->describe().picture);
    }
    for (std::size_t earlier = m_front; earlier < index; ++earlier) {
      const Shown& panel = m_shown[earlier];
      // Only siblings drawn earlier count, and only large ones: a label of 100 by 20 needs a
      // picture of at least 8000 in area.
      if (!isPicture(panel) || panel.node->parent() != label.node->parent() ||
          area(panel.drawn) < kPanelToText * area(label.drawn)) {
        continue;
      }
      // The fault is a share between 0.2 and 0.8, neither mostly off the panel nor mostly on it. A
      // label with no area gives 0 / 0, which fails both comparisons, so nothing is reported.
      const float share = area(label.drawn.intersection(panel.drawn)) / area(label.drawn);
      if (share > kReadable && share < 1 - kReadable && !allowsPicture(panel.picture) && !allowsText(label.text)) {
        m_faults.push_back(nameOf(label) + " lies across the edge of " + panel.picture);
      }
    }
    for (std::size_t later = index + 1; later < m_shown.size(); ++later) {
      const Shown& cover = m_shown[later];
      // A picture that is the label's own ancestor is what it is written on, not something laid
      // over it.
      if (!isPicture(cover) || isBelow(*label.node, *cover.node)) continue;
      const float hidden = area(label.drawn.intersection(cover.drawn));
      // For a label with an area of 2000, up to 400 may be hidden by a picture.
      if (hidden > kReadable * area(label.drawn) && !allowsPicture(cover.picture) && !allowsText(label.text)) {
        m_faults.push_back(nameOf(label) + " lies under " + cover.picture);
      }
    }
  }

  // The enabled buttons that show something, whatever draws it.
  std::vector<const engine::MenuItem*> shownButtons() const {
    // A button often shows several nodes, and the set keeps it once. It is ordered by address, so
    // the order of the faults may differ between runs.
    std::set<const engine::MenuItem*> buttons;
    for (std::size_t i = m_front; i < m_shown.size(); ++i) {
      // Starts at the node itself, so a button that does its own drawing is found too.
      for (const Node* up = m_shown[i].node; up; up = up->parent()) {
        if (const auto* item = dynamic_cast<const engine::MenuItem*>(up); item && item->isEnabled()) {
          buttons.insert(item);
        }
      }
    }
    return {buttons.begin(), buttons.end()};
  }

  void checkButtons() {
    for (const engine::MenuItem* button : shownButtons()) {
      const Rect rect = worldRect(*button);
      if (!ancestorOf<engine::ScrollView>(*button) && !inside(rect, m_screen) && !allowsPicture(faceOf(*button))) {
        m_faults.push_back("button " + faceOf(*button) + " is partly off the screen at " + where(rect));
      }
    }
  }

  void checkSquares() {
    // The search begins at the first node in play, so a board under a full-screen veil is left
    // out.
    const auto board = std::ranges::find_if(
        m_shown.begin() + static_cast<std::ptrdiff_t>(m_front), m_shown.end(),
        [](const Shown& shown) { return dynamic_cast<const SnakeLadder::GameBoard*>(shown.node); });
    if (board == m_shown.end()) return;
    const auto& geometry = dynamic_cast<const SnakeLadder::GameBoard&>(*board->node);
    const engine::Size box = geometry.getOneBoxSize();
    for (const engine::MenuItem* button : shownButtons()) {
      // Buttons that belong to the board itself may stand on its squares.
      if (isBelow(*button, *board->node) || allowsPicture(faceOf(*button))) continue;
      const Rect control = worldRect(*button);
      for (int square = 1; square <= 100; ++square) {
        const engine::Vec2 corner = geometry.toWorld(geometry.calculateAxis(square));
        // The square is shrunk by the slack on every side, so a control that only touches its
        // edge, or overlaps it by less than 2, is no fault.
        const Rect place = grown({corner, box}, -kSlack);
        if (!place.intersection(control).isEmpty()) {
          m_faults.push_back("square " + std::to_string(square) + " lies under the button " + faceOf(*button));
        }
      }
    }
  }

  // The name of the first picture that the button shows.
  std::string faceOf(const engine::MenuItem& button) const {
    // Looks through the whole list from its start, so the picture drawn first gives the name.
    for (const Shown& shown : m_shown) {
      if (!shown.picture.empty() && (shown.node == &button || isBelow(*shown.node, button))) return shown.picture;
    }
    return "without a picture";
  }

  std::vector<Shown> m_shown;
  const std::vector<Allowance>& m_allowed;
  Rect m_screen;
  // The first node that is in play: the last that covers the whole screen.
  std::size_t m_front = 0;
  std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> layoutFaults(const std::vector<Allowance>& allowed) {
  const engine::Scene* const scene = engine::director().runningScene();
  // A missing scene counts as a fault, so that a caller expecting an empty list does not pass with
  // nothing checked.
  if (!scene) return {"no scene is running"};
  engine::Canvas canvas;
  canvas.record(*scene, engine::visibleSize());
  std::vector<Shown> shown;
  for (const auto& [node, drawn] : canvas.shownNodes()) {
    auto [kind, text, picture] = node->describe();
    shown.push_back({node, drawn, std::string(kind), std::move(text), std::move(picture)});
  }
  return Check(std::move(shown), allowed).run();
}

}  // namespace walk
