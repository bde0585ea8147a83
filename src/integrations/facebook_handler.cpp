#include "integrations/facebook_handler.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "integrations/query_text.h"
#include "plugin/social_agent.h"
#include "services/instance_slot.h"
#include "services/log.h"

namespace {

namespace agent = plugin::social_agent;
using zelvo::logDebug;

constexpr const char* kTag = "FacebookHandler";

enum class ActionResult {
  LoginSucceeded = 0,
  LoginFailed = 1,
  InviteSucceeded = 3,
  InviteFailed = 4,
  ShareSucceeded = 5,
  ShareFailed = 6,
  Gender = 7,
  AppRequestSucceeded = 8,
  AppRequestFailed = 9,
  ThirdPartyId = 10,
  ThirdPartyIdFailed = 11,
  ReferralCode = 12,
  ReferralCodeFailed = 13,
  PermissionGranted = 17,
  PermissionRefused = 18,
};

// Takes the callback by value, because it may replace the stored one while it runs.
template <class Callback, class Result>
void answer(Callback callback, const Result& result) {
  if (callback) callback(result);
}

// The message is the request id followed by the invited ids.
Invite sentInvite(const std::string& message) {
  const std::vector<std::string> fields = getVectorFromCommaSeperatedString(message);
  if (fields.empty()) return {.failed = true, .error = "Invite success but request id is null"};
  return {.requestId = fields.front(), .userIds = {fields.begin() + 1, fields.end()}};
}

}  // namespace

std::vector<std::string> getVectorFromCommaSeperatedString(std::string_view text) {
  return zelvo::getVectorFromTokenSeperatedString(text, ',');
}

FacebookHandler::FacebookHandler()
    : m_protocolUser("UserFacebook", [] { zelvo::logError(kTag, "not able to initiate protocolUser"); }) {
  m_protocolUser.load(*this);
}

FacebookHandler& FacebookHandler::getInstance() { return zelvo::InstanceSlot<FacebookHandler>::get(); }

void FacebookHandler::login(const std::string& permissions, ResultCallback callback) {
  logDebug(kTag, "login");
  m_onLogin = std::move(callback);
  if (isLoggedIn() && isPermissionGranted(permissions)) return answer(m_onLogin, true);
  agent::login(permissions, [this](int code, const std::string& message) {
    logDebug(kTag, "type is %d, msg is %s", code, message.c_str());
    answer(m_onLogin, isLoggedIn());
  });
}

void FacebookHandler::loginWithThirdPartyId(const std::string& permissions, ResultCallback callback) {
  login(permissions, [this, callback = std::move(callback)](bool loggedIn) {
    if (!loggedIn) return answer(callback, false);
    m_onLogin = callback;
    fetchThirdPartyId();
  });
}

void FacebookHandler::logout() {
  m_thirdPartyId.clear();
  agent::logout();
}

void FacebookHandler::restoreSession(const std::string& userId, const std::string& accessToken) {
  m_protocolUser.call("restoreSession", userId, accessToken);
}

bool FacebookHandler::isLoggedIn() {
  return agent::isLoggedIn() && !agent::accessToken().empty() && !agent::userId().empty();
}

std::string FacebookHandler::getAccessToken() const { return agent::isLoggedIn() ? agent::accessToken() : ""; }

std::string FacebookHandler::getUserId() const { return agent::userId(); }

void FacebookHandler::fetchThirdPartyId() { m_protocolUser.call("fetchThirdPartyId"); }

std::string FacebookHandler::getThirdPartyId() const {
  std::string escaped;
  for (const char character : m_thirdPartyId) {
    if (character == '_' || (character >= 'A' && character <= 'Z')) escaped += '_';
    escaped += character;
  }
  return base::toLower(escaped);
}

std::string FacebookHandler::getGender() {
  if (m_gender.empty()) m_protocolUser.call("getGender");
  return m_gender;
}

void FacebookHandler::getRefferalCode(ReferralCallback callback) {
  if (m_protocolUser.call("getRefferalCode")) m_onReferralCode = std::move(callback);
}

std::vector<std::string> FacebookHandler::getGrantedPermissions() const {
  if (!m_protocolUser.require()) return {};
  return getVectorFromCommaSeperatedString(m_protocolUser->call<std::string>("getPermissionList").value_or(""));
}

bool FacebookHandler::isPermissionGranted(const std::string& permissions) const {
  const std::vector<std::string> granted = getGrantedPermissions();
  return std::ranges::all_of(getVectorFromCommaSeperatedString(permissions),
                             [&](const std::string& wanted) { return std::ranges::count(granted, wanted) > 0; });
}

void FacebookHandler::requestForPermission(const std::string& permissions, ResultCallback callback) {
  if (isPermissionGranted(permissions)) return answer(callback, true);
  m_onPermission = std::move(callback);
  m_protocolUser.call("requestForPermission", permissions);
}

void FacebookHandler::inviteFriend(const std::string& message, const std::vector<std::string>& friendIds,
                                   InviteCallback callback) {
  inviteFriendHelper(message, base::join(friendIds, ","), std::move(callback));
}

void FacebookHandler::inviteFriend(const std::string& message, const std::string& commaSeparatedIds,
                                   InviteCallback callback) {
  inviteFriendHelper(message, commaSeparatedIds, std::move(callback));
}

void FacebookHandler::inviteFriendHelper(const std::string& message, const std::string& ids, InviteCallback callback) {
  if (m_protocolUser.call("inviteFriend", message, ids)) m_onInvite = std::move(callback);
}

void FacebookHandler::share(const std::string& title, const std::string& description, const std::string& link,
                            ResultCallback callback) {
  if (m_protocolUser.call("share", title, description, link)) m_onShare = std::move(callback);
}

void FacebookHandler::appRequest(ResultCallback callback, const std::string& link, const std::string& previewPicture) {
  if (m_protocolUser.call("appInvite", link, previewPicture)) m_onAppRequest = std::move(callback);
}

void FacebookHandler::activateApp() { m_protocolUser.call("activateApp"); }

void FacebookHandler::deactivateApp() { m_protocolUser.call("deactivateApp"); }

void FacebookHandler::publishInstall() { m_protocolUser.call("publishInstall"); }

void FacebookHandler::onActionResult(int code, const std::string& message) {
  using enum ActionResult;
  switch (const auto result = static_cast<ActionResult>(code)) {
    case LoginSucceeded:
    case LoginFailed:
      return answer(m_onLogin, isLoggedIn());
    case InviteSucceeded:
      logDebug(kTag, "Invite Success called ");
      return answer(m_onInvite, sentInvite(message));
    case InviteFailed:
      logDebug(kTag, "Invite Error called ");
      return answer(m_onInvite, Invite{.failed = true, .error = message});
    case ShareSucceeded:
      logDebug(kTag, "Sharing success");
      return answer(std::exchange(m_onShare, nullptr), true);
    case ShareFailed:
      logDebug(kTag, "Sharing Error called ");
      return answer(m_onShare, false);
    case Gender:
      logDebug(kTag, "Gender Type called ");
      m_gender = message;
      return;
    case AppRequestSucceeded:
    case AppRequestFailed:
      return answer(m_onAppRequest, result == AppRequestSucceeded);
    case ThirdPartyId:
      m_thirdPartyId = message;
      return answer(m_onLogin, isLoggedIn());
    case ThirdPartyIdFailed:
      return answer(m_onLogin, false);
    case ReferralCode:
    case ReferralCodeFailed:
      return answer(m_onReferralCode, message);
    case PermissionGranted:
    case PermissionRefused:
      return answer(m_onPermission, result == PermissionGranted);
  }
}
