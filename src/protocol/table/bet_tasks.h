/*
 * Declares the senders and listeners for bets in both modes. Each constructor hands its base the
 * name under which the query travels, so a request and the push that reports its bet carry
 * different names and are separate classes. A notifier only sends; the accepted bet reaches the
 * app through the matching listener's record.
 */
#pragma once

#include "protocol/table/bet_records.h"
#include "protocol/table/text_request.h"

namespace VYN_Tasks {

// --- Classic mode: a bet on the next dice number

class BiddingStartTimeListenerTask : public protocol::QueryListener<BiddingStartTimeStruct> {
 public:
  BiddingStartTimeListenerTask() : QueryListener("vyn:iq:broadcast:bettingtime") {}
  BiddingStartTimeStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

// The dice number goes out as an integer but comes back as text in BidSelectionReceivedStruct, so
// comparing the two needs a conversion.
class BidSelectionNotifierTask : public protocol::TextRequest {
 public:
  BidSelectionNotifierTask() : TextRequest("vyn:iq:senddicebetupdate", ErrorPlace::UnderIq) {}
  void BidSelectionNotifier(const std::string& table, std::int32_t bet);
};

class BidSelectedListenerTask : public protocol::QueryListener<BidSelectionReceivedStruct> {
 public:
  BidSelectedListenerTask() : QueryListener("vyn:iq:dicebetupdate") {}
  BidSelectionReceivedStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

// --- Endless mode: bets on squares, goti peetna and ladders

class InfiniteModeBetUpdateNotifier : public protocol::TextRequest {
 public:
  InfiniteModeBetUpdateNotifier() : TextRequest("vyn:iq:sendbetupdate", ErrorPlace::InQueryOrUnderIq) {}
  // Only the kind "number" sends `number`, and "reload" no amount either.
  void sendInfiniteModeBetUpdate(const std::string& table, const std::string& kind, std::int64_t amount,
                                 std::int32_t number);
};

// Tells of bets of any player, so `player` must be checked before a bet is taken for the local
// one.
class InfiniteModeBetUpdateListener : public protocol::QueryListener<InfiniteModeBetUpdate> {
 public:
  InfiniteModeBetUpdateListener() : QueryListener("vyn:iq:betupdate") {}
  InfiniteModeBetUpdate ExtractFromPacket(const xmpp::Element& iq) override;
};

// Carries changes only: a zero in the record must not overwrite ladder or goti odds already held.
class InfiniteModeOddsUpdateListener : public protocol::QueryListener<InfiniteModeOddsUpdate> {
 public:
  InfiniteModeOddsUpdateListener() : QueryListener("vyn:iq:oddsupdate") {}
  InfiniteModeOddsUpdate ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
