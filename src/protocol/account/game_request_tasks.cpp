#include "protocol/account/game_request_tasks.h"

namespace {

using protocol::Reader;

constexpr std::string_view kListNs = "game:iq:list";

GamesListItemStruct readGame(const Reader& game) {
  return {.fbId = game.text("fb_id"),
          .jabberId = game.text("jabber_id"),
          .playerName = game.text("name"),
          .gameId = game.attr("gameid"),
          .gameName = game.attr("name"),
          .state = game.text("state"),
          .time = game.text("time"),
          .hasDealer = game.has("dealer"),
          .hasBaazi = game.has("baazi")};
}

}  // namespace

void GameRequestListenerTask::OnPush(const xmpp::Element& iq) {
  if (!protocol::isSet(iq)) return;
  const Reader query = Query(iq);
  SignalGameRequest(query.text("game"), query.text("gameid"), query.text("player"), query.has("dealer"),
                    query.has("baazi"));
}

void GameRequestResponseListenerTask::OnPush(const xmpp::Element& iq) {
  if (!protocol::isSet(iq)) return;
  const Reader query = Query(iq);
  const Reader texts = query.has("game") && query.has("gameid") && query.has("player") ? query : Reader();
  SignalGameRequestResponse(texts.text("game"), texts.text("gameid"), texts.text("player"), query.has("accept"),
                            query.has("baazi"));
}

xmpp::Status GetGamesListTask::GetGamesList(const xmpp::Jid& to) {
  return Build(protocol::kGet, to, [](xmpp::Element& iq) { protocol::addQuery(iq, kListNs); });
}

void GetGamesListTask::OnReply(bool success, const xmpp::Element& reply) {
  if (!success) return SignalError(protocol::errorOf(reply, kListNs, "Error occured while retrieving games list"));
  if (const Reader query = protocol::queryOf(reply, kListNs)) SignalSuccess(query.rows("game", readGame));
}
