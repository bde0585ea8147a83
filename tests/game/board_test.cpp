/*
 * Builds what a table on the scripted server sends, pushes it to the game, and turns what the game
 * then draws, holds or sends into strings and numbers that tests compare. Some methods only return
 * XML text, such as a seat or a snake bite; a test hands that text to an opener or to `outcome`,
 * which wraps it in a query from the table. The readers take their values from live nodes and from
 * the table model at the moment of the call. A table has to be opened first, since `table()`
 * throws without a board and `token()` goes through it.
 */
#include "tests/game/board_test.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "base/numbers.h"
#include "engine/label.h"
#include "game/table_access.h"
#include "host/driver.h"

namespace board_test {
namespace {

using SnakeLadder::shortChips;

// The elements stand side by side without a wrapper, and an empty list gives an empty string.
std::string names(const std::string& element, const std::vector<std::string>& ids) {
  std::string all;
  for (const std::string& id : ids) all += el(element, id);
  return all;
}

// Board and model both write their players through this, so the two texts can differ in the
// figures but not in the form.
std::string line(const std::string& id, int square, const std::string& money) {
  return id + " on " + std::to_string(square) + " with " + money + "\n";
}

}  // namespace

const engine::Label& labelShowing(const engine::Node& node, const std::string& text) {
  // Depth first: a child is tested before what lies below it, and `node` itself is not tested.
  // Visibility plays no part, so a hidden label is found too.
  for (const engine::Node* const child : node.children()) {
    const auto* const label = dynamic_cast<const engine::Label*>(child);
    if (label && label->text() == text) return *label;
    // A branch without the text throws; catching that here lets the search go on with the next
    // sibling. The throw reaches the caller once the last branch has failed.
    try {
      return labelShowing(*child, text);
    } catch (const host::DriverFailure&) {
    }
  }
  throw host::DriverFailure("no label shows " + text);
}

std::string placed(float points, engine::Vec2 at, engine::Vec2 anchor, float scale) {
  // One decimal hides float noise, and the stream drops a trailing zero: 30.0 reads "30" and 0.875
  // reads "0.9".
  const auto round = [](float value) {
    std::ostringstream text;
    text << std::round(value * 10) / 10;
    return text.str();
  };
  const auto point = [&](engine::Vec2 p) { return "(" + round(p.x) + ", " + round(p.y) + ")"; };
  return (points > 0 ? round(points) + " pt " : "") + "at " + point(at) + " from " + point(anchor) + " x" +
         round(scale);
}

bool drawnUnder(const std::string& under, const std::string& over) {
  const auto names = [](const host::ShownNode& node, const std::string& name) {
    return node.text.find(name) != std::string::npos || node.picture.find(name) != std::string::npos;
  };
  // Places count along the drawing order, so both lists come out ascending.
  std::vector<std::size_t> lower;
  std::vector<std::size_t> upper;
  for (std::size_t place = 0; const host::ShownNode& node : host::shownNodes()) {
    if (names(node, under)) lower.push_back(place);
    if (names(node, over)) upper.push_back(place);
    ++place;
  }
  // The last `under` must come before the first `over`: places 2 and 5 against 6 pass, 2 and 7
  // against 6 do not. A node that matches both names makes the answer false.
  return !lower.empty() && !upper.empty() && lower.back() < upper.front();
}

std::string placement(const engine::Node& node) {
  const auto* const label = dynamic_cast<const engine::Label*>(&node);
  // A size of 0 makes `placed` leave out the points, so other nodes compare by place, anchor and
  // scale alone.
  return placed(label ? label->fontSize() : 0, node.position(), node.anchor(), node.scale());
}

std::string figuresOnBoard() {
  SnakeLadder::GameLayer& table = *GamePlay::getInstance().layer();
  std::vector<std::string> lines;
  for (const Player* const player : table.seats().players()) {
    // The square is looked up one unit above the token's own position. A token left of the board,
    // with a negative x, counts as on square 0 and is not looked up.
    const engine::Vec2 feet = player->position() + engine::Vec2{0, 1};
    lines.push_back(line(player->getPlayerInfo().id,
                         feet.x < 0 ? 0 : table.stage().board().convertVecToBoardNumber(feet),
                         player->getPlayerProfile().getMoneyLabel().text()));
  }
  // Seats and model may list the players in different orders; sorting makes the texts comparable.
  // The pot's line is put in front afterwards and stays first.
  std::ranges::sort(lines);
  return std::accumulate(lines.begin(), lines.end(), table.stage().pot().child<engine::Label>()->text() + "\n");
}

std::string figuresInModel() {
  const VYN_Tasks::VYNTableInfoStruct& table = SnakeLadder::tableModel()->getTableInfo();
  std::vector<std::string> lines;
  for (const auto& seat : table.players) {
    // The model holds these figures as text, so they are parsed and then shortened like chips, to
    // match what the labels show.
    lines.push_back(line(seat.playerid, base::toInt(seat.position), shortChips(base::toInt64(seat.money_left))));
  }
  std::ranges::sort(lines);
  return std::accumulate(lines.begin(), lines.end(), shortChips(base::toInt64(table.potMoney)) + "\n");
}

void BoardTest::SetUp() {
  startGuestSession();
  settle();
  // These phrases are what the chat button offers later; a test that looks for "Well played!"
  // depends on them.
  reply("game:iq:pdm", names("pdm", {"Well played!", "Hurry up, please", "Oh no, not that snake again!"}));
  answerEverything();
  // The wallet starts level with the `money_left` that `seatOn` gives, so two bets of 500 must
  // leave 4000.
  shell().setMoney("5000");
}

std::string BoardTest::seatOn(const std::string& id, int color, int square, const std::string& more) {
  const std::string name = id == me() ? "Asha" : id == kRavi ? "Ravi" : id == kMeena ? "Meena" : "Kiran";
  // `more` stands ahead of the usual money, so a `money_left` given there comes first: the test of
  // a returning player passes 4300 and expects a loss of 700 to show.
  return el("player", el("playerid", id) + el("playercolor", color) + el("name", name) + el("position", square) + more +
                          el("money_left", 5000) + el("start_money", 5000));
}

std::string BoardTest::bets(const std::string& status) {
  return el("numberbetstatus", status) + el("gotibetstatus", status) + el("ladderbetstatus", status);
}

void BoardTest::openClassic(const std::string& seats, const std::string& more) {
  // The default `more` holds the table state, so a caller that passes its own has to include a
  // `tablestate` if the table is to have one.
  push("vyn:iq:tableinfo", more + el("mode", "classic") + el("pot_money", 2000) + seats, kTable);
  answerEverything();
}

void BoardTest::openEndless(const std::string& seats) {
  std::string odds = "2";
  // One entry for each square from 1 to 100: the first "2" and 99 more.
  for (int square = 2; square <= 100; ++square) odds += ",2";
  push("vyn:iq:tableinfo",
       el("tablestate", "notify_turn") + el("mode", "infinite") + el("pot_money", 2000) + seats +
           "<betcategory name='Numbers' unit='100' odds='" + odds +
           "'>number</betcategory>"
           "<betcategory name='Goti' unit='200' odds='3'>goti</betcategory>"
           "<betcategory name='Ladders' unit='500' odds='2'>ladder</betcategory>",
       kTable);
  answerEverything();
}

void BoardTest::fromTable(const std::string& ns, const std::string& children) {
  wire.push(kTable, "<query xmlns='" + ns + "'>" + children + "</query>");
  player().frame();
}

void BoardTest::turn(const std::string& id, const std::string& more) {
  fromTable("vyn:iq:broadcast:turn", el("player", id) + el("timeout", 15000) + more);
}

void BoardTest::outcome(const std::string& id, int dice, long long square, const std::string& more) {
  // `square` is wider than the int that `seatOn` takes, so a position beyond the range of int can
  // be sent as well.
  fromTable("vyn:iq:dicerollupdate",
            el("current_player", id) + el("dice_roll", dice) + el("newposition", square) + more);
}

void BoardTest::echo(const std::string& id, const std::string& kind, int amount, int square) {
  // Square 0 stands for a bet without a number and leaves the element out, as for ladder and goti
  // bets.
  fromTable("vyn:iq:betupdate", el("player", id) + el("type", kind) + el("totalamount", amount) +
                                    el("betwinning", 2 * amount) + (square ? el("number", square) : ""));
}

void BoardTest::finishRoll() {
  // The wait below starts once the chain has left the layer, so it need not grow with the length
  // of the walk.
  player().until([] { return !isRolling(); }, "the end of the roll");
  player().wait(2.5s);
}

std::string BoardTest::ladder(int top) {
  return el("ladderclimb_detail", el("newposition", top) + el("playeradd", 100) + el("potsub", 100));
}

std::string BoardTest::snake(int tail) {
  return el("snakebite_detail", el("newposition", tail) + el("playersub", 150) + el("potadd", 150));
}

std::string BoardTest::betWinners(const std::vector<std::string>& ids) {
  // The amounts do not follow the number of ids: 40 for each winner against 80 from the pot
  // balances for two.
  return el("betting_detail", names("playerwon", ids) + el("betreward", 40) + el("potsub", 80));
}

std::string BoardTest::fight(const std::string& winner, const std::vector<std::string>& losers) {
  return el("gotipeetna_detail", el("winner", el("player", winner) + el("playeradd", 300)) +
                                     el("loser", names("player", losers) + el("playersub", 120)));
}

std::string BoardTest::jackpot(const std::vector<std::string>& ids, const std::string& numbers) {
  return el("jackpot_details",
            names("player", ids) + el("playeradd", 250) + el("potsub", 500) + el("prev_numbers", numbers));
}

std::string BoardTest::endlessWins(const std::string& id) {
  // The ladder and goti amounts are one unit at the odds of `openEndless`: 500 at 2 gives 1000,
  // 200 at 3 gives 600.
  return "<numbet_winner amount='750' number='37'>" + id + "</numbet_winner><ladbet_winner amount='1000'>" + id +
         "</ladbet_winner><gotibet_winner amount='600'>" + id + "</gotibet_winner>";
}

SnakeLadder::GameLayer& BoardTest::table() {
  SnakeLadder::GameLayer* const layer = GamePlay::getInstance().layer();
  if (!layer) throw host::DriverFailure("there is no board");
  return *layer;
}

Player& BoardTest::token(const std::string& id) {
  // Looked up anew on each call, so a player who came back in another colour is found with the
  // present token.
  Player* const found = table().seats().find(id);
  if (!found) throw host::DriverFailure(id + " has no token");
  return *found;
}

bool BoardTest::standsOn(const std::string& id, int square) {
  // The distance gets a small tolerance, because the token's position is the result of float
  // steps.
  return (token(id).position() - table().stage().board().getPlayerPlacementInBox(square)).length() < 0.01;
}

int BoardTest::countShown(const std::string& pictureName) {
  return std::ranges::count_if(host::shownNodes(), [&](const host::ShownNode& node) {
    return node.picture.find(pictureName) != std::string::npos;
  });
}

std::string BoardTest::sent(const std::string& ns, const std::string& child) const {
  const xmpp::Element request = wire.request(ns);
  // A child that the query lacks reads as empty text; the test of a ladder bet uses that to show
  // that no number was sent.
  return request.children().front().childText(child);
}

}  // namespace board_test
