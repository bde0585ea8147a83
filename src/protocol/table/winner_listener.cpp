#include "protocol/table/winner_listener.h"

namespace VYN_Tasks {
namespace {

using protocol::Reader;

PlayerResultInfoStruct readResultLine(const Reader& player) {
  return {.id = player.text("id"),
          .name = player.text("name"),
          .color = player.text("color", "0"),
          .moneywon = player.text("moneywon"),
          .position = player.text("position"),
          .jackpots = player.text("jackpots"),
          .totalbets = player.text("totalbets"),
          .betswon = player.text("betswon"),
          .ladderclimbs = player.text("ladderclimbs"),
          .snakesbites = player.text("snakesbites"),
          .ladder_won = player.text("ladder_won"),
          .goti_won = player.text("goti_won"),
          .num_won = player.text("num_won"),
          .dice_won = player.text("dice_won"),
          .nagmaniwon = player.text("nagmaniwon"),
          .winnings = player.text("winnings"),
          .deductions = player.text("deductions"),
          .chips_for_reload = player.text("chips_for_reload"),
          .current_money = player.text("current_money"),
          .misc_won = player.text("misc_won"),
          .winningsLabel = player.child("winnings").attr("name"),
          .deductionsLabel = player.child("deductions").attr("name"),
          .moneywonLabel = player.child("moneywon").attr("name")};
}

std::vector<PlayerResultInfoStruct> readResultLines(const Reader& details) {
  return details.rows("player", readResultLine);
}

}  // namespace

WinnerInfoReceivedStruct WinnerListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.tableJid = protocol::senderOf(iq),
          .reason = query.text("reason"),
          .winner = query.text("winner"),
          .pot_winner = query.text("pot_winner"),
          .oldmoneywon_by_pot_winner = query.text("oldmoneywon_by_pot_winner", "0"),
          .potmoneyadd = query.text("potmoneyadd", "0"),
          .winbonus = query.text("winbonus", "0"),
          .timeout = query.text("timeout", "0"),
          .moneytohouse = query.text("moneytohouse", "0"),
          .error = query.text("error"),
          .players = query.optional("playersDetails", readResultLines)};
}

}  // namespace VYN_Tasks
