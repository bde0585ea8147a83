// The facade's login, and its hand-offs of the session's events to `AppShell`.

#include "app/app_shell.h"
#include "engine/settings.h"
#include "integrations/facebook_handler.h"
#include "protocol/table/friends_list.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "records/admin_message_records.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "services/log.h"
#include "session/jabber.h"

namespace VYN_Tasks {
namespace {

constexpr char kAppTag[] = "MainApp";
constexpr char kLoginTag[] = "Login";

AppShell& shell() { return *AppShell::getDelegate(); }

// Uses the same popup id as the "Connecting..." message of DoLogin, which comes before it.
void announceLogin(const char* logLine) {
  zelvo::logDebug(kLoginTag, "%s", logLine);
  shell().showMessageDialog(POPUP_CONNECTION_STATUS, "Logging In");
}

// Reshapes the session's message into the app's own record: the flat today and loyaltyDays move
// into the nested loyaltyBonus, and the rest is copied field by field.
CPPAdminMessage forApp(const AdminMessageInfo& info) {
  CPPAdminMessage message{.message = info.message,
                          .type = info.type,
                          .offer = info.offer,
                          .tapjoy = info.tapjoy,
                          .offerwall = info.offerwall,
                          .loyaltyBonus = {.today = info.today},
                          .alert = info.alert};
  // The app keeps the day as text, so day 3 with amount 500 becomes {"3", 500}.
  for (const auto& [day, amount] : info.loyaltyDays) message.loyaltyBonus.days.push_back({std::to_string(day), amount});
  return message;
}

}  // namespace

// Starts a login only from the logged-out state and only while the app is in the foreground;
// otherwise it logs the reason and returns before any dialog is shown. The stored login kind then
// picks the route.
void TasksManager::DoLogin() {
  if (!GetJabber().IsLoggedOut()) return zelvo::logDebug(kAppTag, "Returning MainApp DoLogin as already logging in");
  if (shell().IsApplicationRunningInBackground()) {
    return zelvo::logDebug(kAppTag, "Returning MainApp DoLogin background = true");
  }

  shell().showMessageDialog(POPUP_CONNECTION_STATUS, "Connecting...");
  // Asked for whatever the login, since payment receipts carry the id that this leaves in the cache.
  const std::string deviceId = zelvo::DeviceHelper::getInstance().getUniqueIdentifier();
  const std::string kind = engine::settings().getString(protocol::kLoginKindKey);
  if (kind == protocol::kGuestLogin) {
    loginAsGuest(deviceId);
  } else if (kind == protocol::kFacebookLogin) {
    loginViaFacebook();
  } else {
    // Reached when no kind is stored or the stored one is neither of the two above, so the player
    // has to choose.
    shell().showLoginScene();
  }
}

void TasksManager::loginAsGuest(const std::string& deviceId) {
  announceLogin("Doing Guest Login");
  // Set before the login starts, since LoginGuest is handed only the device id.
  GetClientSettings().domain = zelvo::configuration().guestDomain;
  GetJabber().LoginGuest(deviceId);
}

void TasksManager::loginViaFacebook() {
  announceLogin("Doing Facebook Login");
  // The token is kept in the protected store and the user id in the ordinary settings, so one can
  // be there without the other. The login needs both.
  const std::string token = engine::protectedStore().getString(protocol::kFacebookTokenKey);
  const std::string userId = engine::settings().getString(protocol::kFacebookUserIdKey);
  engine::settings().flush();
  if (token.empty() || userId.empty()) {
    // The login scene takes the dialog away, but tries any stored login as it enters: this one must be gone by then.
    engine::settings().erase(protocol::kLoginKindKey);
    return shell().showLoginScene();
  }

  FacebookHandler::getInstance().restoreSession(userId, token);
  // User id 12345 gives "fb_12345". The same name goes into the client settings and into the login
  // call, and the two must agree.
  const std::string user = "fb_" + userId;
  // Has to be a reference: the assignments below are meant to change the client's own settings,
  // not a copy.
  XmppClientSettings& settings = GetClientSettings();
  settings.user = user;
  settings.password = token;
  settings.domain = zelvo::configuration().liveDomain;
  // Runs after user, password and domain are filled in and before the login begins; keep it
  // between the two.
  m_configure();
  GetJabber().LoginFacebook(user, token);
}

// Issues the five fetches first and tells the shell last. Nothing here looks at how they turn out,
// so OnLoggedIn must not count on their data being there.
void TasksManager::onLoggedInSuccess() {
  getLeaderBoard(false);
  getGlobalLeaderBoard(false);
  getAllAchievements();
  getPdmListFromServer();
  getGameConfig();
  zelvo::logDebug(kLoginTag, "Telling the app shell of the login");
  shell().OnLoggedIn();
}

// The call brings no state with it, so the shell gets whatever state the session has at this
// moment.
void TasksManager::StateChange() { shell().OnStateChange(GetJabber().GetJabberState()); }

void TasksManager::LoggedOut(XmppError error, int subCode, bool byUser) { shell().OnLoggedOut(error, subCode, byUser); }

void TasksManager::OnFriendsList(const std::vector<FriendInfo>& friends, bool isEnd) {
  shell().UpdateFriendsList({friends, isEnd});
}

void TasksManager::OnVcardInfoSuccess(const VCardInfoStrt& vcard) { shell().OnVcardInfoSuccess(vcard); }

void TasksManager::OnGetProductListSuccess(const ProductAndOfferInfoStruct& catalogue) {
  shell().OnGetProductListSuccess(catalogue);
}

// The shell knows only its own message type, so the record is converted on the way.
void TasksManager::OnAdminMessageReceived(const AdminMessageInfo& message) {
  shell().OnAdminMessageReceived(forApp(message));
}

void TasksManager::OnPurchaseSuccess(const ProductInfoStruct& product) { shell().OnPurchaseSuccess(product); }

void TasksManager::OnPurchaseError(const std::string& error) { shell().OnPurchaseError(error); }

}  // namespace VYN_Tasks
