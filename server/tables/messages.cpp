/*
 * Builds the XML queries that tell clients about a table: its full state, and then single events
 * such as a turn, a roll, a bet or the final ranking. The functions only read the game, seats and
 * results given to them and return a new element, so the caller must have applied a change before
 * describing it. Shared helpers write the player fields and bet names, which keeps the snapshot
 * and the later updates in the same terms. Endless and classic games differ in which fields are
 * sent, and a classic one has a pot to report.
 */
#include "server/tables/messages.h"

#include <array>
#include <vector>

#include "base/text.h"
#include "server/wire.h"

namespace server::messages {
namespace {

constexpr std::string_view kUpdateNs = "vyn:iq:tableupdate";

// The names of one kind of bet in the protocol: `wire` is its type in requests and replies,
// `title` and `status` appear in the snapshot, `winner` names the element for a win in a roll, and
// `won` the field in the final ranking.
struct KindNames {
  const char* wire;
  const char* title;
  const char* status;
  const char* winner;
  const char* won;
};

// In the order of BetKind.
constexpr std::array<KindNames, kBetKinds.size()> kKindNames{{
    {"number", "NUMBER BETS", "numberbetstatus", "numbet_winner", "num_won"},
    {"goti", "GOTI PEETNA", "gotibetstatus", "gotibet_winner", "goti_won"},
    {"ladder", "LADDER", "ladderbetstatus", "ladbet_winner", "ladder_won"},
}};

// The enum value is the index, so a new kind needs its row at the same position. at() throws for a
// value outside the table.
const KindNames& namesOf(BetKind kind) { return kKindNames.at(static_cast<std::size_t>(kind)); }

// One value, or for number bets one for each square.
std::string oddsText(BetKind kind) {
  const bool bySquare = kind == BetKind::Number;
  std::vector<std::string> values;
  // For number bets the loop covers squares 1 to kLastSquare; for the others it runs once, with
  // square 0 as a placeholder.
  for (int square = bySquare ? 1 : 0; square <= (bySquare ? kLastSquare : 0); ++square) {
    const int odds = oddsInHundredths({kind, square});
    // Whole-number arithmetic with a padded remainder: 905 hundredths become "9.05", not "9.5".
    values.push_back(base::format("%d.%02d", odds / 100, odds % 100));
  }
  return base::join(values, ",");
}

// Subtracting the net result gives back the starting money: 500 chips now with a net of -100 means
// a start of 600. The returned element lets the snapshot add further fields to the same player.
xmpp::Element& addPlayer(xmpp::Element& query, const Seat& seat) {
  return addGroup(query, "player",
                  {{"playerid", seat.id},
                   {"name", seat.name},
                   {"playercolor", seat.color},
                   {"position", seat.square},
                   {"money_left", seat.money},
                   {"start_money", seat.money - seat.net()},
                   {"bet", seat.diceBet}});
}

// Number bets share one element with three parallel lists, while each other bet gets an element of
// its own. Stakes of 10 on square 5 and 20 on square 9, met in that order, give "5,9" and "10,20",
// with the payouts in the same order, so an entry must go into all three lists or none.
void addStandingBets(xmpp::Element& player, const Bets& bets) {
  std::vector<std::string> squares, stakes, payouts;
  for (const auto& [spot, stake] : bets) {
    if (spot.kind == BetKind::Number) {
      squares.push_back(std::to_string(spot.square));
      stakes.push_back(std::to_string(stake));
      payouts.push_back(std::to_string(payout(spot, stake)));
    } else {
      addGroup(player, "bet_category", {{"betplaced", stake}, {"betwining", payout(spot, stake)}})
          .setAttr("type", namesOf(spot.kind).wire);
    }
  }
  // Without number bets there is no number category at all, rather than one with empty lists.
  if (squares.empty()) return;
  addGroup(player, "bet_category",
           {{"betplaced_number", base::join(squares, ",")},
            {"betplaced_amount", base::join(stakes, ",")},
            {"betwining_amount", base::join(payouts, ",")}})
      .setAttr("type", namesOf(BetKind::Number).wire);
}

void addNames(xmpp::Element& parent, std::string_view element, const Share& share) {
  for (const std::string& player : share.players) parent.addTextChild(element, player);
}

void addResultLine(xmpp::Element& list, const Seat& seat, int rank) {
  const Tally& tally = seat.tally;
  xmpp::Element& line = addGroup(list, "player",
                                 {{"id", seat.id},
                                  {"name", seat.name},
                                  {"color", seat.color},
                                  {"position", rank},
                                  {"jackpots", tally.jackpots},
                                  {"totalbets", tally.bets},
                                  {"betswon", tally.betsWon},
                                  {"ladderclimbs", tally.ladders},
                                  {"snakesbites", tally.bites},
                                  {"dice_won", tally.wonByDice},
                                  {"chips_for_reload", totalStake(seat.bets)},
                                  {"current_money", seat.money}});
  // What remains after dice and bet wins are taken out is sent as misc_won. With winnings of 100,
  // 30 of them by dice, 40 by number bets and 10 by ladder bets, 20 remain. This holds only if the
  // tally counts each of those wins in `winnings` as well.
  Coins otherWins = tally.winnings - tally.wonByDice;
  for (const BetKind kind : kBetKinds) {
    // A kind without wins may have no entry, and at() would throw for it; its field is still sent,
    // as 0.
    const Coins won = tally.wonByBets.contains(kind) ? tally.wonByBets.at(kind) : 0;
    addFields(line, {{namesOf(kind).won, won}});
    otherWins -= won;
  }
  addFields(line, {{"misc_won", otherWins}});
  line.addChild("deductions").setAttr("name", "Spent").setText(std::to_string(tally.deductions));
  line.addChild("winnings").setAttr("name", "Won").setText(std::to_string(tally.winnings));
  line.addChild("moneywon").setAttr("name", "Net").setText(std::to_string(seat.net()));
}

}  // namespace

// Compares with the same `wire` names that the messages send, so a type echoed by the client maps
// back to its kind. An unknown name gives no value, and the caller decides what that means.
std::optional<BetKind> betKindNamed(std::string_view name) {
  for (const BetKind kind : kBetKinds) {
    if (name == namesOf(kind).wire) return kind;
  }
  return std::nullopt;
}

// Describes the whole table to someone who knows nothing of it yet. The turn is sent as an empty
// string when nobody is on turn, so this can be built at any stage of the game.
xmpp::Element snapshot(const Game& game, const TableState& state) {
  xmpp::Element query = makeQuery("vyn:iq:tableinfo", {{"mode", game.isEndless() ? "infinite" : "classic"},
                                                       {"type", state.admin.empty() ? "public" : "private"},
                                                       {"admin", state.admin},
                                                       {"tablestate", state.name},
                                                       {"timeout", state.timeLeft.count()},
                                                       {"maxtimeout", state.timeAllowed.count()},
                                                       {"player_turn", game.onTurn() ? game.onTurn()->id : ""},
                                                       {"leader", leaderOf(game)},
                                                       {"bootvalue", game.stakes.boot},
                                                       {"pot_money", game.pot}});
  for (const Seat& seat : game.seats) {
    xmpp::Element& player = addPlayer(query, seat);
    // A classic player has just the common fields; the tutorial flag, winnings and bets belong to
    // the endless game.
    if (!game.isEndless()) continue;
    addFields(player, {{"tutorial", seat.id == state.novice ? "true" : "false"}, {"moneywon", seat.tally.winnings}});
    for (const BetKind kind : kBetKinds) player.addTextChild(namesOf(kind).status, "active");
    addStandingBets(player, seat.bets);
  }
  if (!game.isEndless()) return query;
  // Lists what can be bet on, with the unit and the odds of each kind, so that the client needs no
  // table of its own for them.
  for (const BetKind kind : kBetKinds) {
    query.addChild("betcategory")
        .setAttr("name", namesOf(kind).title)
        .setAttr("unit", std::to_string(betUnit(kind)))
        .setAttr("odds", oddsText(kind))
        .setText(namesOf(kind).wire);
  }
  return query;
}

// Uses the same player fields as the snapshot, but without the standing bets or the other endless
// fields.
xmpp::Element newSeat(const Seat& seat) {
  xmpp::Element query = makeQuery("vyn:iq:updateseat");
  addPlayer(query, seat);
  return query;
}

xmpp::Element newAdmin(const std::string& admin) { return makeQuery("vyn:iq:updateadmin", {{"admin", admin}}); }

xmpp::Element start(const Game& game) {
  return makeQuery("vyn:iq:startgame", {{"boot", game.stakes.boot}, {"pot_money", game.pot}});
}

xmpp::Element bettingWindow(Millis length) {
  return makeQuery("vyn:iq:broadcast:bettingtime", {{"timeout", length.count()}});
}

xmpp::Element diceBet(const Seat& seat) {
  return makeQuery("vyn:iq:dicebetupdate", {{"player", seat.id}, {"bet", seat.diceBet}});
}

// Despite its name, the client adds `totalamount` to what it knows; `betwinning` replaces what it knows.
xmpp::Element betEcho(const Seat& seat, Spot spot, Coins amount) {
  // The bet must already be in seat.bets, because its full stake is looked up there. If a player
  // puts 10 and then 20 on one spot, the second echo carries 20 as the amount but the payout for
  // all 30.
  xmpp::Element query = makeQuery("vyn:iq:betupdate", {{"player", seat.id},
                                                       {"type", namesOf(spot.kind).wire},
                                                       {"totalamount", amount},
                                                       {"betwinning", payout(spot, seat.bets.at(spot))}});
  if (spot.kind == BetKind::Number) addFields(query, {{"number", spot.square}});
  return query;
}

xmpp::Element money(const std::string& player, Coins money) {
  return makeQuery("game:iq:broadcast:tablemoneyupdate", {{"player", player}, {"finalmoney", money}});
}

xmpp::Element turn(const Game& game, Millis length) {
  // Needs a seat on turn, as its id is read without a test; the snapshot is the one that copes
  // with none.
  xmpp::Element query =
      makeQuery("vyn:iq:broadcast:turn", {{"player", game.onTurn()->id}, {"timeout", length.count()}});
  if (game.isEndless()) addFields(query, {{"dicebet_charge", game.stakes.diceBetCharge}});
  return query;
}

xmpp::Element roll(const Game& game, const Roll& roll) {
  // The landing square and the leader are sent for every roll. Each part after them appears only
  // if the roll brought it about, and one roll may carry several.
  xmpp::Element query = makeQuery("vyn:iq:dicerollupdate", {{"current_player", roll.mover},
                                                            {"dice_roll", roll.die},
                                                            {"sixcount", roll.sixes},
                                                            {"newposition", roll.landing},
                                                            {"leader", leaderOf(game)}});
  // The pot pays prizes only in a classic game. A ladder worth 50 sends potsub 50 there and 0 in
  // an endless game, while playeradd is 50 in both.
  const auto fromPot = [&](Coins amount) { return game.isEndless() ? 0 : amount; };
  if (roll.cancelled) query.addTextChild("turn_cancel", "Three sixes in a row: this roll does not count");
  if (const auto& jackpot = roll.jackpot) {
    // Repeats the die as three digits: a 4 gives "444". This works because a die is a single
    // digit.
    const std::string dice(3, static_cast<char>('0' + roll.die));
    addNames(addGroup(query, "jackpot_details",
                      {{"playeradd", jackpot->each}, {"potsub", fromPot(jackpot->total())}, {"prev_numbers", dice}}),
             "player", *jackpot);
  }
  if (const auto& bets = roll.diceBets) {
    addNames(addGroup(query, "betting_detail", {{"betreward", bets->each}, {"potsub", fromPot(bets->total())}}),
             "playerwon", *bets);
  }
  if (const auto& ladder = roll.ladder) {
    addGroup(query, "ladderclimb_detail",
             {{"newposition", ladder->to}, {"playeradd", ladder->amount}, {"potsub", fromPot(ladder->amount)}});
  }
  if (const auto& bite = roll.bite) {
    addGroup(query, "snakebite_detail",
             {{"newposition", bite->to}, {"playersub", bite->amount}, {"potadd", bite->amount}});
  }
  // Money moves between players here, not through the pot: each loser pays `each`, and the mover
  // receives the total.
  if (const auto& toll = roll.gotiPeetna) {
    xmpp::Element& detail = query.addChild("gotipeetna_detail");
    addGroup(detail, "winner", {{"player", roll.mover}, {"playeradd", toll->total()}});
    addNames(addGroup(detail, "loser", {{"playersub", toll->each}}), "player", *toll);
  }
  // Every win gets its own element, named after its kind, with the player as its text. Only number
  // bets need the square to tell one from another.
  for (const BetWin& win : roll.betWins) {
    xmpp::Element& row = query.addChild(namesOf(win.spot.kind).winner);
    row.setAttr("amount", std::to_string(win.amount)).setText(win.player);
    if (win.spot.kind == BetKind::Number) row.setAttr("number", std::to_string(win.spot.square));
  }
  return query;
}

xmpp::Element winner(const Game& game, const Result& result, Millis countdown) {
  // The ranking must hold at least one seat, ordered from the winner down.
  const Seat& first = result.ranking.front();
  xmpp::Element query = makeQuery(
      "game:iq:broadcast:winner",
      {{"reason", game.isEndless() ? "snakebite" : "finished"}, {"winner", first.id}, {"timeout", countdown.count()}});
  if (!game.isEndless()) {
    addFields(query, {{"pot_winner", first.id},
                      {"oldmoneywon_by_pot_winner", first.money - result.potWon},
                      {"potmoneyadd", result.potWon},
                      {"moneytohouse", result.houseCharge}});
  }
  xmpp::Element& list = query.addChild("playersDetails");
  // The rank is raised before use, so the first line has position 1.
  for (int rank = 0; const Seat& seat : result.ranking) addResultLine(list, seat, ++rank);
  return query;
}

xmpp::Element automaticRoll(const Seat& seat) {
  return makeQuery(kUpdateNs, {{"auto_dice_roll", "Time is up: the dice was rolled for " + seat.name}});
}

xmpp::Element playerLeft(const std::string& player) { return makeQuery(kUpdateNs, {{"player_left", player}}); }

xmpp::Element playerKicked(const std::string& player) { return makeQuery(kUpdateNs, {{"playerkicked", player}}); }

xmpp::Element tableEnded(bool expired) { return makeQuery(kUpdateNs, {{"kill", expired ? "true" : "false"}}); }

}  // namespace server::messages
