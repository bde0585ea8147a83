/*
 * Requests leaderboards and player cards and reads the replies into records. The leaderboard half
 * serves as a base whose derived classes supply the namespace, while the player card has a single
 * task of its own. Failures come back in the same record type as successes, so a caller has to
 * look at the fields to tell them apart.
 */
#include "protocol/account/leaderboard_tasks.h"

using protocol::Reader;

namespace talk_common {
namespace {

LeaderInfoStruct readLeader(const Reader& leader) {
  return {.rank = leader.attr("rank"),
          .user = leader.text("user"),
          .name = leader.text("name"),
          .gender = leader.text("gender"),
          .hash = leader.text("hash"),
          .money = leader.text("money"),
          .level = leader.text("level"),
          .image = leader.text("image"),
          .nagmani = leader.text("nagmani")};
}

}  // namespace

void LeaderBoardRequest::Build(const xmpp::Jid& to, const std::string& version) {
  MakeQuery(protocol::kGet, to).declaring().add("version", version);
}

LeaderBoardInfo LeaderBoardRequest::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  // A failure fills just the error and a success just the rows, so a board without leaders is an
  // empty list with no error.
  if (!success) return {.error = Error(reply, "Error retrieving leaderboard")};
  return {.rows = Query(reply).rows("leader", readLeader)};
}

}  // namespace talk_common

namespace game_tasks {

void GetPlayerInfoTask::GetPlayerInfo(const xmpp::Jid& to, const std::string& player, const std::string& version) {
  const protocol::Builder query = MakeQuery(protocol::kSet, to);
  // Only the version goes through declaring(). Joining the two calls into one chain would put the
  // player under it as well.
  query.declaring().add("version", version);
  query.add("player", player);
}

VynPlayerStruct GetPlayerInfoTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  const Reader query = Query(reply);
  // Even a failed reply yields the sender and the player, so the caller can tell which card could
  // not be had.
  if (!success) return {.from = reply.attr("from"), .player = query.text("player")};
  return {.from = reply.attr("from"),
          .player = query.text("player"),
          .name = query.text("name"),
          .money = query.text("money"),
          .xppercentage = query.text("xppercentage"),
          .level = query.text("level"),
          .wins = query.text("wins"),
          .gamewonpercentage = query.text("gamewonpercentage"),
          .betwonpercentage = query.text("betwonpercentage"),
          .jackpots = query.text("jackpots"),
          .nagmani = query.text("nagmani")};
}

}  // namespace game_tasks
