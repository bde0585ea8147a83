/*
 * Builds and pushes the one message that tells a client its money, its level and the tables on
 * offer. pushWallet() has addClassicRow() write a row for the public boot and for each private
 * one, and addEndlessOffer() write the single endless table. Private rows are divided by the coins
 * at the moment of the push, so the client's view is current only if another push follows a change
 * of coins.
 */
#include "server/lobby/wallet.h"

#include "server/addresses.h"
#include "server/rules/bets.h"

namespace server {
namespace {

void addClassicRow(xmpp::Element& list, Coins boot) {
  // The boot alone decides the row: the other amounts come from classicStakes().
  const Stakes stakes = classicStakes(boot);
  addGroup(list, "table",
           {{"tablecost", stakes.boot},
            {"snakebite", stakes.snakeBite},
            {"ladderclimb", stakes.ladderClimb},
            {"housecharge", stakes.houseCharge},
            {"goti_peetna", stakes.gotiPeetna},
            {"jackpot", stakes.jackpot},
            {"betwin", stakes.diceBetWin}});
}

void addEndlessOffer(xmpp::Element& list) {
  struct Unit {
    const char* element;
    BetKind kind;
    const char* explanation;
  };
  static constexpr Unit kUnits[] = {
      {"num_betunit", BetKind::Number, "Pick a square. You win every time a token lands on it, until a snake bites."},
      {"lad_betunit", BetKind::Ladder, "You win every time anyone climbs a ladder, until a snake bites."},
      {"goti_betunit", BetKind::Goti, "You win every time a token lands on another, until a snake bites."}};

  xmpp::Element& table = addGroup(list, "table",
                                  {{"dicebetcharge", kEndlessStakes.diceBetCharge},
                                   {"dicebetwin", kEndlessStakes.diceBetWin},
                                   {"ladderclimb", kEndlessStakes.ladderClimb},
                                   {"goti_peetna", kEndlessStakes.gotiPeetna},
                                   {"jackpot", kEndlessStakes.jackpot}});
  // Each kind of bet becomes a child of the same table, with its unit price as the text and its
  // explanation as an attribute.
  for (const Unit& unit : kUnits) {
    table.addChild(unit.element)
        .setAttr("msg", unit.explanation)
        .setAttr("status", "active")
        .setText(std::to_string(betUnit(unit.kind)));
  }
}

}  // namespace

void pushWallet(Clients& clients, const Account& account, std::string_view message) {
  // Nothing is built or kept for a player who is offline.
  if (!clients.isOnline(account.jid)) return;
  xmpp::Element query = makeQuery(
      "vyn:iq:updatemoney",
      {{"money", account.coins}, {"message", message}, {"level", account.level()}, {"xp", account.career.xp}});
  addClassicRow(query.addChild("public_table"), kPublicBoot);

  xmpp::Element& privateTables = query.addChild("private_table");
  // Both groups are sent even if one stays empty. The reference to the first is still used after
  // the second is added, so this relies on elements staying in place when their parent gains a
  // child.
  xmpp::Element& unlocked = privateTables.addChild("unlockedlevels");
  xmpp::Element& locked = privateTables.addChild("lockedlevels");
  // A boot equal to the player's coins is unlocked: 5,000 coins open a boot of 5,000 but not one
  // of 5,001.
  for (const Coins boot : kPrivateBoots) addClassicRow(boot <= account.coins ? unlocked : locked, boot);

  addEndlessOffer(query.addChild("public_table_infinite"));
  addGroup(query, "playbtn1", {{"name", "Classic"}, {"mode", "classic"}, {"show", "true"}});
  addGroup(query, "playbtn2", {{"name", "Endless"}, {"mode", "infinite"}, {"show", "true"}});
  clients.push(account.jid, kGameService, query);
}

}  // namespace server
