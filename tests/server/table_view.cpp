/*
 * Replays pushes on a small model of the table: apply picks the change by the query's namespace,
 * ignores those it does not know, and then checks that no balance is below zero. Most pushes carry
 * differences, so they must be applied once each and in the order they came; a snapshot starts the
 * model afresh. A push that names a player who is not seated mostly throws from at, which fails
 * the test too.
 */
#include "tests/server/table_view.h"

#include <gtest/gtest.h>

#include "tests/server/test_client.h"

namespace server {

void TableView::apply(const xmpp::Element& query) {
  const std::string& xmlns = query.name().ns;
  // A snapshot replaces the whole view, so the count of rolls and the winner are cleared as well.
  if (xmlns == "vyn:iq:tableinfo") {
    *this = {.pot = numberIn(query, "pot_money"), .turn = query.childText("player_turn")};
    for (const xmpp::Element* player : query.children("player")) addPlayer(*player);
  } else if (xmlns == "vyn:iq:updateseat") {
    addPlayer(childOf(query, "player"));
  } else if (xmlns == "vyn:iq:tableupdate") {
    // Erasing an id that is not seated does nothing, so a push may name a player in either place.
    players.erase(query.childText("player_left"));
    players.erase(query.childText("playerkicked"));
  } else if (xmlns == "vyn:iq:startgame") {
    for (auto& [id, player] : players) player.money -= numberIn(query, "boot");
    pot = numberIn(query, "pot_money");
  } else if (xmlns == "vyn:iq:broadcast:turn") {
    turn = query.childText("player");
    if (query.child("dicebet_charge")) {
      for (auto& [id, player] : players) player.money -= numberIn(query, "dicebet_charge");
    }
  } else if (xmlns == "vyn:iq:betupdate") {
    // The amount is that of this bet alone, not the sum so far: two bets of 500 are echoed with
    // 500 each.
    players.at(query.childText("player")).money -= numberIn(query, "totalamount");
  } else if (xmlns == "game:iq:broadcast:tablemoneyupdate") {
    players.at(query.childText("player")).money = numberIn(query, "finalmoney");
  } else if (xmlns == "vyn:iq:dicerollupdate") {
    applyRoll(query);
  } else if (xmlns == "game:iq:broadcast:winner") {
    applyWinner(query);
  }
  EXPECT_GE(pot, 0);
  for (const auto& [id, player] : players) EXPECT_GE(player.money, 0) << id;
}

void TableView::addPlayer(const xmpp::Element& player) {
  players[player.childText("playerid")] = {numberIn(player, "money_left"), numberIn(player, "position")};
}

void TableView::payEach(const xmpp::Element& detail, const char* names, std::int64_t amount) {
  for (const xmpp::Element* name : detail.children(names)) players.at(name->text()).money += amount;
}

void TableView::applyRoll(const xmpp::Element& roll) {
  // The turn is cleared below, so a second roll fails here unless another turn was announced, even
  // when a six lets the same player roll again.
  EXPECT_EQ(roll.childText("current_player"), turn) << "a roll without a turn of its own";
  turn.clear();
  ++rolls;
  Player& mover = players.at(roll.childText("current_player"));
  // This is the square landed on; a ladder or a snake below replaces it with the one it leads to.
  mover.square = numberIn(roll, "newposition");
  if (const auto* bets = roll.child("betting_detail")) {
    // The reward goes to each winner, while potsub is the sum for all of them.
    payEach(*bets, "playerwon", numberIn(*bets, "betreward"));
    pot -= numberIn(*bets, "potsub");
  }
  if (const auto* jackpot = roll.child("jackpot_details")) {
    // The three dice must all equal this roll, so a 2 asks for "222".
    EXPECT_EQ(jackpot->childText("prev_numbers"), std::string(3, roll.childText("dice_roll").front()));
    payEach(*jackpot, "player", numberIn(*jackpot, "playeradd"));
    pot -= numberIn(*jackpot, "potsub");
  }
  if (const auto* ladder = roll.child("ladderclimb_detail")) {
    mover = {mover.money + numberIn(*ladder, "playeradd"), numberIn(*ladder, "newposition")};
    pot -= numberIn(*ladder, "potsub");
  }
  if (const auto* bite = roll.child("snakebite_detail")) {
    mover = {mover.money - numberIn(*bite, "playersub"), numberIn(*bite, "newposition")};
    pot += numberIn(*bite, "potadd");
  }
  if (const auto* toll = roll.child("gotipeetna_detail")) {
    mover.money += numberIn(*toll->child("winner"), "playeradd");
    // Each loser pays the same amount, handed over as a negative one, while the mover got the sum
    // of them above.
    payEach(*toll->child("loser"), "player", -numberIn(*toll->child("loser"), "playersub"));
  }
  // These wins leave the pot as it is.
  for (const char* kind : {"numbet_winner", "gotibet_winner", "ladbet_winner"}) {
    for (const xmpp::Element* win : roll.children(kind))
      players.at(win->text()).money += std::stoll(win->attr("amount"));
  }
}

void TableView::applyWinner(const xmpp::Element& result) {
  winner = result.childText("winner");
  if (result.child("pot_winner")) {
    Player& player = players.at(result.childText("pot_winner"));
    // Compared before the pot is added, so it shows whether the view had followed every payment
    // until now.
    EXPECT_EQ(numberIn(result, "oldmoneywon_by_pot_winner"), player.money);
    player.money += numberIn(result, "potmoneyadd");
    // What the winner gets and what the house keeps must use up the pot: of 1000 coins, 950 won
    // leave 50 for the house.
    pot -= numberIn(result, "potmoneyadd") + numberIn(result, "moneytohouse");
  }
  EXPECT_EQ(pot, 0);
  for (const xmpp::Element* line : childOf(result, "playersDetails").children("player")) {
    EXPECT_EQ(numberIn(*line, "current_money"), players.at(line->childText("id")).money);
  }
}

}  // namespace server
