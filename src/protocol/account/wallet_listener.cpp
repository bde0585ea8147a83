/*
 * Turns a wallet push into one record for the app. ExtractFromPacket takes the query, copies the
 * plain texts, and leaves the rows to small readers, one for each kind of element. The readers
 * share no state and throw nothing for absent elements: a missing Reader hands back empty text,
 * and the numbers are read leniently. What was not sent therefore shows up as an empty string, a 0
 * or an empty optional.
 */
#include "protocol/account/wallet_listener.h"

#include <algorithm>

namespace game_tasks {
namespace {

using protocol::Reader;

// Whether a table is locked is not written in its row; it follows from the list the row was found
// in, so the caller passes it.
tableCostsInfoStruct readTable(const Reader& table, bool isLocked) {
  return {.isLocked = isLocked,
          .tablecost = table.lenientNumber("tablecost"),
          .snakebite = table.lenientNumber("snakebite"),
          .ladderclimb = table.lenientNumber("ladderclimb"),
          .housecharge = table.lenientNumber("housecharge"),
          .goti_peetna = table.lenientNumber("goti_peetna"),
          .jackpot = table.lenientNumber("jackpot"),
          .betwin = table.lenientNumber("betwin")};
}

// Keeps "nothing said about tables" apart from "no tables": without any of the three lists the
// result is nullopt, while a list that is there but has no rows gives an empty vector. A
// private_table with neither level list inside counts as nothing said.
std::optional<std::vector<tableCostsInfoStruct>> readTables(const Reader& query) {
  const Reader publicTables = query.child("public_table");
  const Reader locked = query.child("private_table").child("lockedlevels");
  const Reader unlocked = query.child("private_table").child("unlockedlevels");
  if (!publicTables && !locked && !unlocked) return std::nullopt;

  std::vector<tableCostsInfoStruct> tables;
  for (const Reader& table : publicTables.children("table")) tables.push_back(readTable(table, false));
  // The app plays the first row as the public table, and that has always been the last one sent.
  std::ranges::reverse(tables);
  // The private rows are appended after the reversal, so they keep the order they were sent in.
  // Public A, B with locked C and unlocked D ends as B, A, C, D.
  for (const Reader& table : locked.children("table")) tables.push_back(readTable(table, true));
  for (const Reader& table : unlocked.children("table")) tables.push_back(readTable(table, false));
  return tables;
}

// Each betunit element is used twice: its own text is the number, and its msg and status
// attributes fill the strings.
InfiniteModeTableInfoStruct readEndlessTable(const Reader& table) {
  return {.num_betunit = table.lenientNumber("num_betunit"),
          .lad_betunit = table.lenientNumber("lad_betunit"),
          .goti_betunit = table.lenientNumber("goti_betunit"),
          .goti_peetna = table.lenientNumber("goti_peetna"),
          .ladderclimb = table.lenientNumber("ladderclimb"),
          .jackpot = table.lenientNumber("jackpot"),
          .dicebetcharge = table.lenientNumber("dicebetcharge"),
          .dicebetwin = table.lenientNumber("dicebetwin"),
          .lad_msg = table.child("lad_betunit").attr("msg"),
          .goti_msg = table.child("goti_betunit").attr("msg"),
          .num_msg = table.child("num_betunit").attr("msg"),
          .lad_status = table.child("lad_betunit").attr("status"),
          .goti_status = table.child("goti_betunit").attr("status"),
          .num_status = table.child("num_betunit").attr("status")};
}

// Only the exact text "true" shows the button; a missing or differently spelled show hides it.
PlayButtonInfoStruct readPlayButton(const Reader& button) {
  return {.name = button.text("name"), .mode = button.text("mode"), .show = button.text("show") == "true"};
}

}  // namespace

VynPlayerUpdateMoneyStruct PlayerUpdateMoneyListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  if (!protocol::isSet(iq)) return {};
  const Reader query = Query(iq);
  VynPlayerUpdateMoneyStruct wallet{.money = query.text("money"),
                                    .message = query.text("message"),
                                    .level = query.text("level"),
                                    .xp = query.text("xp"),
                                    .ticketcost = query.text("ticketcost"),
                                    .tableCosts = readTables(query)};
  // The rest of the lobby's offer counts only in a push that has the private tables.
  if (query.has("private_table")) {
    // Two levels may be absent here, public_table_infinite and the table inside it, and either one
    // leaves the optional empty.
    wallet.infiniteModeTable = query.child("public_table_infinite").optional("table", readEndlessTable);
    wallet.infiniteModeError = query.text("public_table_infinite_error");
    wallet.playButton1 = query.optional("playbtn1", readPlayButton);
    wallet.playButton2 = query.optional("playbtn2", readPlayButton);
  }
  return wallet;
}

}  // namespace game_tasks
