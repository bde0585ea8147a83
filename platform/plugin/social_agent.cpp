#include "plugin/social_agent.h"

#include <map>
#include <utility>

#include "engine/game_thread.h"

namespace plugin::social_agent {
namespace {

struct OpenRequests {
  int lastId = 0;
  std::map<int, Callback> callbacks;
};

OpenRequests& openRequests() {
  static OpenRequests requests;
  return requests;
}

template <class... Arguments>
void request(const char* method, Callback callback, const Arguments&... arguments) {
  const int id = ++openRequests().lastId;
  openRequests().callbacks[id] = std::move(callback);
  if (!java::callStatic(kClassName, method, id, arguments...)) reportAnswer(id, kUnavailable, {});
}

}  // namespace

void login(const std::string& permissions, Callback callback) { request("login", std::move(callback), permissions); }

void logout() { java::callStatic(kClassName, "logout"); }

bool isLoggedIn() { return java::callStatic<bool>(kClassName, "isLoggedIn").value_or(false); }

std::string accessToken() { return java::callStatic<std::string>(kClassName, "getAccessToken").value_or(""); }

std::string userId() { return java::callStatic<std::string>(kClassName, "getUserId").value_or(""); }

void graphGet(const std::string& path, const TextMap& params, Callback callback) {
  request("graphRequest", std::move(callback), path, "GET", params);
}

void reportAnswer(int requestId, int code, const std::string& text) {
  engine::postToGameThread([=] {
    const auto request = openRequests().callbacks.extract(requestId);
    if (request && request.mapped()) request.mapped()(code, text);
  });
}

}  // namespace plugin::social_agent
