// The social network knows one practice account on each device. Its token goes into no message and no log.

#include <memory>

#include "host/stand_ins/java_classes.h"
#include "plugin/results.h"
#include "plugin/social_agent.h"
#include "services/md5.h"

namespace host {
namespace {

using Logging = JavaTable::Logging;

constexpr const char* kDefaultPermissions = "public_profile,email,user_friends";
constexpr const char* kRefusal = "The social network refused";

struct Session {
  std::string userId{};
  std::string token{};
  std::string permissions{};
};

Session practiceAccount(const std::string& deviceId) {
  constexpr std::uint64_t kFirstUserId = 100'000'000'000'000;
  constexpr std::size_t kIdHexDigits = 11;
  const std::uint64_t offset = std::stoull(zelvo::md5("user" + deviceId).substr(0, kIdHexDigits), nullptr, 16);
  return {.userId = std::to_string(kFirstUserId + offset), .token = "practice" + zelvo::md5("token" + deviceId)};
}

// A plug-in method that reports one of two action results, the first with a message.
void addAction(JavaTable& table, const std::string& method, int success, int failure,
               const std::function<std::string(const JavaRequest&)>& message, const char* failureMessage = kRefusal) {
  table.procedure("UserFacebook." + method, [=](const JavaRequest& request) {
    plugin::reportActionResult(request.call.className, request.code(success, failure),
                               request.failure ? failureMessage : message(request));
  });
}

auto saying(const char* message) {
  return [message](const JavaRequest&) { return message; };
}

void addAgent(JavaTable& table, const std::shared_ptr<Session>& session, const Session& account) {
  table.procedure("SocialAgent.login", [=](const JavaRequest& request) {
    if (!request.failure) *session = {account.userId, account.token, request.argument(1)};
    plugin::social_agent::reportAnswer(request.argument<int>(0), request.code(0, 1),
                                       request.failure ? kRefusal : "Logged in");
  });
  table.procedure("SocialAgent.logout", [=](const JavaRequest&) { *session = {}; });
  table.function("SocialAgent.isLoggedIn", [=](const JavaRequest&) { return !session->token.empty(); });
  table.function("SocialAgent.getAccessToken", [=](const JavaRequest&) { return session->token; });
  table.function("SocialAgent.getUserId", [=](const JavaRequest&) { return session->userId; });
  // The player's friends come from the practice server, not from the graph.
  table.procedure("SocialAgent.graphRequest", [](const JavaRequest& request) {
    plugin::social_agent::reportAnswer(request.argument<int>(0), request.code(0, 1),
                                       request.failure ? kRefusal : R"({"data":[]})");
  });
}

void addPlugin(JavaTable& table, const std::shared_ptr<Session>& session) {
  table.plugin("UserFacebook", "user");
  table.accept("UserFacebook", {"activateApp", "deactivateApp", "publishInstall"});
  table.function("UserFacebook.getPermissionList", [=](const JavaRequest&) { return session->permissions; });
  table.procedure(
      "UserFacebook.restoreSession",
      [=](const JavaRequest& request) {
        *session = {request.argument(0), request.argument(1), kDefaultPermissions};
      },
      Logging::NameOnly);

  addAction(table, "inviteFriend", 3, 4, [](const JavaRequest& request) { return "request1," + request.argument(1); });
  addAction(table, "share", 5, 6, saying("Shared"));
  addAction(table, "getGender", 7, 7, saying("unspecified"), "");
  addAction(table, "appInvite", 8, 9, saying("Sent"));
  addAction(table, "fetchThirdPartyId", 10, 11, [=](const JavaRequest&) { return "Practice_" + session->userId; });
  addAction(table, "getRefferalCode", 12, 13, saying(""), "");
  addAction(table, "requestForPermission", 17, 18, [=](const JavaRequest& request) {
    session->permissions += ',' + request.argument(0);
    return "Granted";
  });
}

}  // namespace

void addSocialNetwork(JavaTable& table, const std::string& deviceId) {
  const auto session = std::make_shared<Session>();
  addAgent(table, session, practiceAccount(deviceId));
  addPlugin(table, session);
}

}  // namespace host
