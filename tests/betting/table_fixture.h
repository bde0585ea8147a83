/*
 * Puts the game at a table of a scripted server and reads back what it did. A test sits down
 * through one of the two sit methods, which enter as a guest, build the table's state as markup
 * and push it. It can then push further messages, search the scene tree or the shown pictures, and
 * compare the requests and logged events that followed. The fixture adds no changing state of its
 * own to its base class.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "engine/label.h"
#include "game/game_play.h"
#include "tests/support/shell_test.h"

namespace betting_test {

using namespace std::chrono_literals;
using host::picture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Names and values go in unescaped, in the order given, and a repeated name gives a repeated
// element.
inline std::string xml(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) text += "<" + name + ">" + value + "</" + name + ">";
  return text;
}

// The first node of that class under `root` that passes the check, in drawing order; or null.
template <class T>
T* findNode(
    engine::Node& root, const std::function<bool(const T&)>& passes = [](const T&) { return true; }) {
  // The root is tried before its children, and a child's whole subtree before the next child.
  if (T* const self = dynamic_cast<T*>(&root); self && passes(*self)) return self;
  for (engine::Node* const child : root.children()) {
    if (T* const found = findNode<T>(*child, passes)) return found;
  }
  return nullptr;
}

// The game at a running table of the scripted server.
class AtATable : public support::ShellTest {
 protected:
  static constexpr const char* kMira = "mira@guest.lorba.test";
  static constexpr const char* kDev = "dev@guest.lorba.test";

  static std::string me() { return shell().getMyJidString(); }
  static engine::Node& scene() { return *engine::director().content(); }
  static bool hasBoard() { return SnakeLadder::GamePlay::getInstance().layer() != nullptr; }

  void tablePush(const std::string& ns, const std::string& children) { push(ns, children, kTable); }

  static std::string seatAt(const std::string& id, int color, const std::string& name, int square,
                            const std::string& bets = {}) {
    return "<player>" +
           xml({{"playerid", id},
                {"playercolor", std::to_string(color)},
                {"name", name},
                {"position", std::to_string(square)},
                {"money_left", "250000"}}) +
           bets + "</player>";
  }

  void sitAtClassicTable(const std::string& moreSeats = {}) {
    enterAsGuest();
    // The guest has to enter first, because the local seat carries the id that me() reads from the
    // shell at this moment.
    pushTable("classic", seatAt(me(), 1, "Asha", 0) + seatAt(kRavi, 2, "Ravi", 0) + moreSeats);
  }

  // The local player stands on 37, and Ravi has a ladder bet. Square n has the odds n + 0.5.
  void sitAtEndlessTable(const std::string& ownBets = {}, const std::string& moreSeats = {}) {
    enterAsGuest();
    std::vector<std::string> odds;
    // The list holds no square numbers, so an entry's place ties it to its square: the 37th entry
    // is 37.5.
    for (int square = 1; square <= 100; ++square) odds.push_back(std::to_string(square) + ".5");
    const std::string categories = "<betcategory name='NUMBER BETS' unit='100' odds='" + base::join(odds, ",") +
                                   "'>number</betcategory>" +
                                   "<betcategory name='GOTI PEETNA' unit='300' odds='4.2'>goti</betcategory>"
                                   "<betcategory name='LADDER' unit='200' odds='3'>ladder</betcategory>";
    const std::string ladderBet = "<bet_category type='ladder'><betplaced>200</betplaced></bet_category>";
    pushTable("infinite",
              seatAt(me(), 1, "Asha", 37, ownBets) + seatAt(kRavi, 2, "Ravi", 12, ladderBet) + moreSeats + categories);
  }

  void pushTable(const std::string& mode, const std::string& children) {
    tablePush("vyn:iq:tableinfo",
              xml({{"tablestate", "notify_turn"}, {"mode", mode}, {"pot_money", "2000"}}) + children);
    player().wait(3s);
  }

  // The children of each request in that namespace, as "name=text name=text".
  std::vector<std::string> sent(const std::string& ns) {
    std::vector<std::string> requests;
    for (const xmpp::Element& iq : wire.requests(ns)) {
      EXPECT_EQ(iq.attr("type"), "set");
      EXPECT_EQ(iq.attr("to"), kTable);
      std::vector<std::string> fields;
      // Each request needs a query element in that namespace. One without fields still adds an
      // empty string, so the result's size is the number of requests.
      for (const xmpp::Element& field : iq.child(ns, "query")->children()) {
        fields.push_back(field.name().local + "=" + field.text());
      }
      requests.push_back(base::join(fields, " "));
    }
    return requests;
  }

  // Part of the name is enough to match, so an event whose name contains another's counts for
  // both.
  int timesLogged(const std::string& event) {
    return std::ranges::count_if(standIns().calls("AnalyticsFlurry.logEvent"), [&](const auto& arguments) {
      return base::contains(std::get<std::string>(arguments.at(0)), event);
    });
  }

  // Where each shown picture whose name contains that lies, from the top down and then from the left.
  static std::vector<engine::Vec2> placesOf(const std::string& name) {
    std::vector<engine::Vec2> places;
    for (const host::ShownNode& node : host::shownNodes()) {
      if (base::contains(node.picture, name)) places.push_back(node.bounds.centre());
    }
    // Rounding puts pictures that differ by a fraction in one row: heights 100.2 and 99.8 both
    // become 100 and are then ordered by x. The minus sign puts the greatest y first. The returned
    // places stay unrounded.
    std::ranges::sort(places, {}, [](engine::Vec2 at) { return std::pair(-std::round(at.y), at.x); });
    return places;
  }

  // The texts under `root` whose middle lies at that height, from the left.
  static std::vector<std::string> textsAt(engine::Node& root, float y, float tolerance = 12) {
    // A multimap keeps both of two labels with the same x, where a map would drop one.
    std::multimap<float, std::string> sorted;
    findNode<engine::Label>(root, [&](const engine::Label& label) {
      const engine::Vec2 middle = label.toWorld(label.centre());
      if (std::abs(middle.y - y) <= tolerance && !label.text().empty()) sorted.emplace(middle.x, label.text());
      // Refusing each label makes findNode walk the whole tree instead of stopping at the first
      // match; the check does the collecting.
      return false;
    });
    std::vector<std::string> texts;
    for (const auto& [x, text] : sorted) texts.push_back(text);
    return texts;
  }

  static int countIn(engine::Node& root, const std::string& picture) {
    // The bool becomes 0 or 1, so the root itself counts too.
    int count = base::contains(root.describe().picture, picture);
    for (engine::Node* const child : root.children()) count += countIn(*child, picture);
    return count;
  }

  static engine::Label* labelIn(engine::Node& root, const std::string& text) {
    return findNode<engine::Label>(root, [&](const engine::Label& label) { return label.text() == text; });
  }

  float heightOf(const host::Target& target) { return player().see(target, 0s).bounds.centre().y; }
};

}  // namespace betting_test
