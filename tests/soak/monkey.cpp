#include "tests/soak/monkey.h"

#include "base/clock.h"
#include "engine/director.h"
#include "engine/menu.h"

namespace soak {
namespace {

using namespace std::chrono_literals;

void collectButtons(const engine::Node& node, std::vector<engine::Vec2>& places) {
  if (!node.isVisible()) return;
  const auto* const item = dynamic_cast<const engine::MenuItem*>(&node);
  if (item && item->isEnabled()) places.push_back(node.toWorld(node.centre()));
  for (const engine::Node* const child : node.children()) collectButtons(*child, places);
}

}  // namespace

void Monkey::play(Mood mood, engine::Seconds time) {
  host::Driver& driver = m_game.driver();
  for (const auto start = base::Clock::now(); base::Clock::now() - start < time;) {
    if (host::findShown("Do You really want to quit the Game?")) {
      driver.back();
    } else if (mood == Mood::kPlaying) {
      playTurn();
    } else if (mood == Mood::kUnlucky && below(12) == 0) {
      disturb();
    } else {
      fidget();
    }
    // Bursts within one frame, and pauses that let an animation get half-way.
    if (below(4) > 0) driver.wait(below(30) * 50ms);
  }
  m_game.standIns().setNetwork(true);
  driver.foreground();
}

// The first of these that is on the screen leads towards a table, or plays at it.
void Monkey::playTurn() {
  const host::Target kWayToPlay[] = {
      host::picture("ingame_tap_text"),
      host::picture("ingame_dice" + std::to_string(1 + below(5)) + ".png"),
      host::picture("mainmenu_playicon_button"),
  };
  for (const host::Target& target : kWayToPlay) {
    if (const auto shown = host::findShown(target)) m_game.driver().tapAt(shown->bounds.centre());
  }
  for (const char* caption : {"PLAY", below(2) ? "CLASSIC" : "ENDLESS", "Reload Bets"}) {
    const auto shown = host::findShown(caption);
    if (shown && shown->text == caption) m_game.driver().tapAt(shown->bounds.centre());
  }
  m_game.driver().wait(1s);
}

void Monkey::fidget() {
  const int choice = below(20);
  if (choice < 12) return tapAnyButton();
  if (choice < 16) return m_game.driver().tapAt(anywhere());
  if (choice < 17) return m_game.driver().drag(anywhere(), anywhere());
  if (choice < 18) return m_game.driver().back();

  constexpr const char* kTexts[] = {"Asha", "welcome", "  ", "%s%n<&>\"", "आशा 😀", "\xFF\xFE"};
  if (const auto box = host::findShown("ENTER ")) m_game.driver().tapAt(box->bounds.centre());
  engine::director().input().typeText(kTexts[below(std::size(kTexts))]);
}

void Monkey::disturb() {
  const int choice = below(8);
  if (choice == 0) m_game.standIns().setNetwork(false);
  if (choice == 1) m_game.driver().background();
  if (choice >= 2 && choice < 5) m_game.standIns().setNetwork(true);
  if (choice >= 4) m_game.driver().foreground();
}

void Monkey::tapAnyButton() {
  std::vector<engine::Vec2> places;
  collectButtons(*engine::director().runningScene(), places);
  m_game.driver().tapAt(places.empty() ? anywhere() : places[below(places.size())]);
}

engine::Vec2 Monkey::anywhere() { return engine::visibleSize().point(below(101) / 100.0, below(101) / 100.0); }

}  // namespace soak
