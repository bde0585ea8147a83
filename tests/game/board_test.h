#pragma once

#include <string>
#include <vector>

#include "game/game_layer.h"
#include "game/game_play.h"
#include "game/model/vyn_game.h"
#include "game/roll/roll_chain.h"
#include "tests/support/shell_test.h"

namespace board_test {

using namespace std::chrono_literals;
using host::picture;
using SnakeLadder::GamePlay;
using SnakeLadder::Player;

inline std::string el(const std::string& name, const std::string& content) {
  return "<" + name + ">" + content + "</" + name + ">";
}
inline std::string el(const std::string& name, long long number) { return el(name, std::to_string(number)); }

// What the board shows of the table, and what the model holds, in one comparable form.
std::string figuresOnBoard();
std::string figuresInModel();

// The label below `node` that shows `text`; throws when there is none.
const engine::Label& labelShowing(const engine::Node& node, const std::string& text);
// Where a node stands in its parent, how it hangs there and how large it is, in one comparable line, with a label's
// size in points first: "30 pt at (3, -6) from (0, 0) x1". `placed` writes the line that is expected.
std::string placement(const engine::Node& node);
std::string placed(float points, engine::Vec2 at, engine::Vec2 anchor, float scale = 1);

// Whether every shown node whose text or picture name holds `under` is drawn before every one whose text or picture
// name holds `over`, and there are both.
bool drawnUnder(const std::string& under, const std::string& over);

template <class T>
T* findBelow(const engine::Node& node) {
  for (engine::Node* const child : node.children()) {
    if (T* const found = dynamic_cast<T*>(child) ? static_cast<T*>(child) : findBelow<T>(*child)) return found;
  }
  return nullptr;
}

// A board on the scripted server. The local player is Asha; everyone starts with 5,000 and the pot with 2,000.
class BoardTest : public support::ShellTest {
 protected:
  static constexpr const char* kMeena = "meena@guest.lorba.test";
  static constexpr const char* kKiran = "kiran@guest.lorba.test";
  static constexpr const char* kNobody = "nobody@guest.lorba.test";

  void SetUp() override;

  static std::string me() { return shell().getMyJidString(); }
  static std::string seatOn(const std::string& id, int color, int square, const std::string& more = {});
  static std::string bets(const std::string& status = "active");

  void openClassic(const std::string& seats, const std::string& more = el("tablestate", "notify_turn"));
  void openEndless(const std::string& seats);
  // Unlike push(), these let only one frame pass.
  void fromTable(const std::string& ns, const std::string& children);
  void turn(const std::string& id, const std::string& more = {});
  void outcome(const std::string& id, int dice, long long square, const std::string& more = {});
  void leave(const std::string& id) { fromTable("vyn:iq:tableupdate", el("player_left", id)); }
  void echo(const std::string& id, const std::string& kind, int amount, int square = 0);
  void finishRoll();

  static std::string ladder(int top);
  static std::string snake(int tail);
  static std::string betWinners(const std::vector<std::string>& ids);
  static std::string fight(const std::string& winner, const std::vector<std::string>& losers);
  static std::string jackpot(const std::vector<std::string>& ids, const std::string& numbers);
  static std::string endlessWins(const std::string& id);

  static SnakeLadder::GameLayer& table();
  static Player& token(const std::string& id);
  static bool isRolling() { return table().child<SnakeLadder::RollChain>() != nullptr; }
  static bool standsOn(const std::string& id, int square);
  static int countShown(const std::string& pictureName);
  // The text of a child of the query that was last sent in that namespace.
  std::string sent(const std::string& ns, const std::string& child) const;
};

}  // namespace board_test
