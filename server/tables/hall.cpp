/*
 * Routes table requests, either to the Hall's own handlers, which find or open a table and seat
 * the player, or to the Table where the sender sits. An account's table field holds the address of
 * its current table, and lookups compare it with the addresses in the list. A handler that moves a
 * player first checks the request, then empties the old seat, replies and takes the new seat.
 */
#include "server/tables/hall.h"

#include <algorithm>
#include <limits>
#include <map>

#include "base/text.h"
#include "server/addresses.h"
#include "xmpp/jid.h"

namespace server {
namespace {

constexpr int kLongestChat = 120;

Coins tableCostOf(const Request& request) { return request.number("tablecost", 0, std::numeric_limits<Coins>::max()); }

}  // namespace

bool Hall::handle(const Request& request) {
  static const std::map<std::string_view, void (Hall::*)(const Request&)> kOwn{
      {"vyn:iq:jointable", &Hall::joinPublic},
      {"vyn:iq:createtable", &Hall::createPrivate},
      {"vyn:iq:invitereply", &Hall::answerInvitation},
      {"game:iq:activetable", &Hall::activeTable}};
  static const std::map<std::string_view, void (Table::*)(const Request&)> kFromSeats{
      {"game:iq:joinactivetable", &Table::onRejoin}, {"vyn:iq:leavetable", &Table::onLeave},
      {"vyn:iq:startrequest", &Table::onStart},      {"vyn:iq:invitefriend", &Table::onInvite},
      {"vyn:iq:senddiceroll", &Table::onRoll},       {"vyn:iq:senddicebetupdate", &Table::onDiceBet},
      {"vyn:iq:sendbetupdate", &Table::onEndlessBet}};

  // Closed tables are dropped only here, before this request looks one up, so the references and
  // pointers that the handlers take stay valid until they are done. Adding to a std::list does not
  // move its other elements.
  m_tables.remove_if(std::mem_fn(&Table::isClosed));
  if (!kFromSeats.contains(request.xmlns())) return route(kOwn, *this, request);
  Table& table = addressedTable(request);
  // Existence is not enough: the table addressed must be the sender's own, so the seat handlers
  // run only for a player whose account names that table.
  require(request.sender().table == table.jid(), "You do not sit at this table.");
  return route(kFromSeats, table, request);
}

void Hall::chat(const Account& sender, const xmpp::Element& message) {
  Table* table = tableOf(sender);
  const std::string& text = message.childText("body");
  // Chat that fits no table is dropped without an error. The address is compared in its bare form,
  // so a resource after the slash makes no difference.
  if (!table || text.empty() || xmpp::Jid(message.attr("to")).bare().str() != table->jid()) return;
  table->relayChat(sender.jid, base::shorten(text, kLongestChat));
}

xmpp::Element Hall::invitationsFor(const Account& player) const {
  xmpp::Element list = makeQuery("vyn:iq:invitations");
  for (const Table& table : m_tables) table.listInvitation(player, list);
  return list;
}

Table* Hall::find(const std::string& jid) {
  const auto table = std::ranges::find(m_tables, jid, &Table::jid);
  return table == m_tables.end() ? nullptr : &*table;
}

Table& Hall::addressedTable(const Request& request) {
  Table* table = find(request.addressee());
  require(table != nullptr, "There is no such table.");
  return *table;
}

Table& Hall::open(const Stakes& stakes, const std::string& admin) {
  // The counter goes up before use and never down, so the first table is "table1" and a number is
  // not given again by this Hall, even after its table is gone. An old address therefore cannot
  // lead to a newer table.
  const xmpp::Jid jid("table" + std::to_string(++m_tablesOpened), kGameService);
  return m_tables.emplace_back(m_world, m_limits, jid.str(), stakes, admin);
}

void Hall::leaveCurrentTable(Account& player) {
  if (Table* table = tableOf(player)) table->unseat(player);
}

// The endless card has no boot, so whatever cost comes with it means nothing.
void Hall::joinPublic(const Request& request) {
  Account& player = request.sender();
  const std::string& type = request.text("type");
  require(type == "infinite" || (type == "classic" && tableCostOf(request) == kPublicBoot), "There is no such table.");
  const Stakes stakes = type == "infinite" ? kEndlessStakes : classicStakes(kPublicBoot);
  require(player.coins >= entryMinimum(stakes), kNotEnoughChips);

  // Leaving comes after every check, so a refused request costs the player nothing. The search
  // comes after leaving, so the table just left is a candidate too.
  leaveCurrentTable(player);
  const auto found = std::ranges::find_if(m_tables, [&](const Table& table) { return table.welcomes(stakes); });
  Table& table = found != m_tables.end() ? *found : open(stakes, {});
  request.replyFrom(table.jid());
  table.seat(player);
}

void Hall::createPrivate(const Request& request) {
  Account& player = request.sender();
  const Coins boot = tableCostOf(request);
  require(std::ranges::count(kPrivateBoots, boot) > 0, "There is no such table.");
  require(player.coins >= boot, kNotEnoughChips);
  // Asked last because a yes spends the player's budget: a wrong boot or too few chips must not
  // use up a table.
  require(m_limits.admitTableOf(player.jid, base::Clock::now()),
          "You are making tables too fast. Please wait a moment.");

  leaveCurrentTable(player);
  Table& table = open(classicStakes(boot), player.jid);
  request.replyFrom(table.jid());
  table.seat(player);
}

void Hall::answerInvitation(const Request& request) {
  Account& player = request.sender();
  Table& table = addressedTable(request);
  // Anything but "yes" declines, and the player keeps the current seat.
  if (request.text("accept") != "yes") {
    request.reply();
    return table.decline(player);
  }
  // Checked before the old seat is given up, so an invitation that does not hold leaves the player
  // where they were.
  table.checkInvitation(player);
  leaveCurrentTable(player);
  request.reply();
  table.seat(player);
}

void Hall::activeTable(const Request& request) { request.reply({{"table", request.sender().table}}); }

}  // namespace server
