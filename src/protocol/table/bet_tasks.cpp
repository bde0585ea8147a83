/*
 * Writes the bet requests and reads the pushes about bets into their records. Both notifiers
 * address the table itself and add their values to one query. Each listener wraps the push's query
 * in a Reader, copies fields by their wire names, and takes the table from the stanza's sender,
 * not from the payload.
 */
#include "protocol/table/bet_tasks.h"

#include "protocol/table/wire_values.h"

namespace VYN_Tasks {

using protocol::kSet;
using protocol::Reader;
using protocol::senderOf;
using BetKind = SnakeLadder::InfinteModeBetType;

BiddingStartTimeStruct BiddingStartTimeListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  const protocol::TimeWindow window = protocol::timeoutWindowOf(query);
  return {.tableJid = senderOf(iq), .windowStart = window.start, .windowEnd = window.end, .error = query.text("error")};
}

void BidSelectionNotifierTask::BidSelectionNotifier(const std::string& table, std::int32_t bet) {
  MakeQuery(kSet, xmpp::Jid(table)).add("bet", bet);
}

BidSelectionReceivedStruct BidSelectedListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {
      .tableJid = senderOf(iq), .player = query.text("player"), .bet = query.text("bet"), .error = query.text("error")};
}

void InfiniteModeBetUpdateNotifier::sendInfiniteModeBetUpdate(const std::string& table, const std::string& kind,
                                                              std::int64_t amount, std::int32_t number) {
  const protocol::Builder query = MakeQuery(kSet, xmpp::Jid(table));
  // Returning here keeps `amount` and `number` off the wire whatever the caller passes. With
  // amount 50 and number 7, "reload" sends neither, "ladder" sends only the 50, and "number" sends
  // both.
  if (kind == "reload") {
    query.add("reload", "reload");
    return;
  }
  query.add("type", kind).add("amount", amount);
  if (kind == "number") query.add("number", number);
}

InfiniteModeBetUpdate InfiniteModeBetUpdateListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  // This stays an optional so that an unrecognised type can be told from a real number bet. Such a
  // push is recorded with the kind Number, but its `number` stays 0, because an empty optional
  // does not equal BetKind::Number below.
  const auto kind = protocol::betKindOf(query.text("type"));
  return {.tableJid = senderOf(iq),
          .kind = kind.value_or(BetKind::Number),
          .player = query.text("player"),
          .totalamount = query.number<std::int64_t>("totalamount"),
          .betwinning = query.number<std::int64_t>("betwinning"),
          .number = kind == BetKind::Number ? query.number<std::int32_t>("number") : 0};
}

// The two lists are read independently and not matched, so whoever pairs them must stop at the
// shorter one: numbers 5, 9, 12 with two odds make two pairs.
InfiniteModeOddsUpdate InfiniteModeOddsUpdateListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.tableJid = senderOf(iq),
          .ladderOdds = query.number<float>("ladder_odds"),
          .gotiOdds = query.number<float>("Goti_odds"),
          .numbers = query.numbers<std::int32_t>("numberbet_numbers"),
          .numberOdds = query.numbers<float>("numberbet_odds")};
}

}  // namespace VYN_Tasks
