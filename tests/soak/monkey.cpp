#include "tests/soak/monkey.h"

#include "base/clock.h"
#include "engine/director.h"
#include "engine/menu.h"

namespace soak {
namespace {

using namespace std::chrono_literals;

constexpr const char* kQuitQuestion = "Do You really want to quit the Game?";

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
    if (host::findShown(kQuitQuestion)) {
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

// Taps what leads towards a table or plays at it, and backs out of a place where nothing does.
void Monkey::playTurn() {
  constexpr int kPatienceAtTable = 40;
  constexpr int kPatienceElsewhere = 5;
  const auto tapIfShown = [&](const host::Target& target) {
    const auto shown = host::findShown(target);
    const bool matches = shown && (target.isPicture || shown->text == target.name);
    if (matches) m_game.driver().tapAt(shown->bounds.centre());
    return matches;
  };
  for (const char* name : {"login_facebook_button", "avatar_continue_button"}) tapIfShown(host::picture(name));
  for (const char* caption : {below(2) ? "CLASSIC" : "ENDLESS", "PLAY", "Reload Bets"}) tapIfShown(caption);
  if (below(8) == 0) tapIfShown(host::picture("ingame_dice" + std::to_string(1 + below(5)) + ".png"));
  if (below(30) == 0) tapIfShown(host::picture(below(2) ? "ladderbets" : "gotipitnabets"));
  m_turnsWithoutRoll = tapIfShown(host::picture("tap_text")) ? 0 : m_turnsWithoutRoll + 1;

  const bool isAtTable =
      host::findShown(host::picture("ingame_grid")) || host::findShown(host::picture("sessionsscreen"));
  if ((m_turnsWithoutRoll + 1) % (isAtTable ? kPatienceAtTable : kPatienceElsewhere) == 0) {
    m_game.driver().back();
    if (!host::findShown(kQuitQuestion)) tapIfShown(host::picture("popup_accept_button"));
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
