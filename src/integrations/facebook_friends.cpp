// The paged download of the player's friends from the social network's graph interface.

#include <memory>
#include <utility>

#include "integrations/facebook_handler.h"
#include "integrations/json.h"
#include "plugin/social_agent.h"
#include "session/friend.h"

namespace {

using zelvo::json::member;
using zelvo::json::text;

struct Download {
  const char* path;
  bool withPictures;
  FacebookHandler::FriendsCallback callback;
  std::vector<CFriend> friends{};
};

void addFriends(Download& download, const rapidjson::Value& entries) {
  if (!entries.IsArray()) return;
  for (const rapidjson::Value& entry : entries.GetArray()) {
    if (!entry.IsObject()) continue;
    CFriend& added =
        download.friends.emplace_back(text(member(entry, "name")), text(member(entry, "id")), "", "offline");
    if (download.withPictures) added.setImageLink(text(member(member(member(entry, "picture"), "data"), "url")));
  }
}

// A failed request reads as a last page without friends.
void requestPage(const std::shared_ptr<Download>& download, plugin::TextMap params = {}) {
  params["limit"] = "1000";
  plugin::social_agent::graphGet(download->path, params, [download](int, const std::string& response) {
    const rapidjson::Document page = zelvo::json::parse(response);
    addFriends(*download, member(page, "data"));

    const rapidjson::Value& paging = member(page, "paging");
    const rapidjson::Value& after = member(member(paging, "cursors"), "after");
    if (!member(paging, "next").IsNull() && after.IsString()) return requestPage(download, {{"after", text(after)}});
    if (download->callback) download->callback(download->friends);
  });
}

}  // namespace

void FacebookHandler::getInvitableFriends(FriendsCallback callback) {
  requestPage(std::make_shared<Download>("/me/invitable_friends", true, std::move(callback)));
}

void FacebookHandler::getGameFriends(FriendsCallback callback) {
  requestPage(std::make_shared<Download>("/me/friends", false, std::move(callback)));
}
