// The controller's life, its logins and how it ties its collaborators together.

#include "session/jabber.h"

#include <array>

#include "base/clock.h"
#include "services/device_helper.h"
#include "services/instance_slot.h"
#include "services/log.h"
#include "services/md5.h"
#include "session/xmpp_client.h"
#include "xmpp/namespaces.h"

namespace {

using Slot = zelvo::InstanceSlot<CJabber>;

}  // namespace

// Null settings return before destruct, so the present controller and its session carry on.
void CJabber::init(std::unique_ptr<XmppClientSettings> settings) {
  if (!settings) return;
  destruct();
  Slot::put(std::make_unique<CJabber>(Key(), std::move(settings)));
}

void CJabber::destruct() {
  // The XMPP thread ends first, while it can still reach the controller.
  if (CJabber* jabber = Slot::find()) jabber->Clear(false);
  Slot::destroy();
}

CJabber& CJabber::getInstance() {
  CJabber* jabber = Slot::find();
  if (!jabber) throw JabberException();
  return *jabber;
}

bool CJabber::exists() { return Slot::find() != nullptr; }

// The connection is given the settings and the signals, which the class declares above it and
// which are therefore built first. The hooks use the shop, the friends and the analytics, which
// are built after it, so none may run during construction.
CJabber::CJabber(Key, std::unique_ptr<XmppClientSettings> settings)
    : m_settings(std::move(settings)),
      m_connection(*m_settings, m_signals,
                   {
                       .startListeners = [this] { InitListeners(); },
                       .loggedIn = [this] { HandleLoggedIn(); },
                       .loggedOut = [this] { HandleLoggedOut(); },
                   }) {
  SocketAddress::SeedRandom(static_cast<std::uint64_t>(base::Clock::unixMillis()));
  if (m_settings->appName.empty()) m_settings->appName = zelvo::DeviceHelper::getInstance().getAppName();
  m_signals.Post([this] { m_analytics.StartServices(&CJabber::OnNetworkChanged); });
  m_analytics.InstallNotify();
}

CJabber::~CJabber() {
  // On the way through destruct this is the second Clear, so stopping a connection that has
  // already stopped must do no harm.
  Clear(false);
  PurchaseFlow::DestroyStore();
  m_analytics.StopServices();
}

// The names must stay in the order of LoginType's values. A value past the last name makes `at`
// throw.
std::string CJabber::getLoginTypeValue() const {
  constexpr std::array kNames = {"none", "guest", "facebook", "google"};
  return kNames.at(static_cast<std::size_t>(m_loginType));
}

void CJabber::LoginGuest(Text deviceId) {
  if (!MayLogIn("Performing Guest Login")) return;
  // All devices without an id would share one account.
  if (deviceId.empty()) return m_connection.ReportClosed(XmppError::MissingUsername, 0);
  // The device id serves twice: its MD5 is the user name and the id itself the password, so the
  // same device gives the same credentials each time.
  LogIn(LoginType::Guest, zelvo::md5(deviceId), deviceId);
}

void CJabber::LoginGuest(Text user, Text password) {
  if (MayLogIn("Performing Guest Login (deprecated)")) LogIn(LoginType::Guest, user, password);
}

void CJabber::LoginFacebook(Text user, Text accessToken) {
  if (!MayLogIn("Performing Facebook Login")) return;
  zelvo::logDebug(kTag, " NOT Returning as Not LoggedOut");
  LogIn(LoginType::Facebook, user, accessToken);
}

void CJabber::LoginGoogle(Text userKey, Text password) {
  if (MayLogIn("Performing Google Login")) LogIn(LoginType::Google, zelvo::md5(userKey), password);
}

bool CJabber::MayLogIn(const char* announcement) const {
  zelvo::logDebug(kTag, "%s", announcement);
  if (!m_connection.hasSession()) return true;
  zelvo::logDebug(kTag,
                  IsLoggedOut() ? "Returning as Not LoggedOut" : "Returning as Mainthread is not fully Destroyed");
  return false;
}

// The credentials stay in the settings after the login, which is what lets Clear(true) log in
// again without being given them.
void CJabber::LogIn(LoginType type, Text user, Text password) {
  m_settings->user = user;
  m_settings->password = password;
  DoLogin();
  m_loginType = type;
}

void CJabber::DoLogin() {
  if (m_connection.hasSession()) return;
  m_settings->useTls = false;  // The game server speaks none.
  m_shop.CloseShop();          // The last session may have been cleared without a report.
  m_shop.ConnectToStore(m_settings->storePublicKey, *this);
  m_connection.Open();
  m_connection.Start();
}

void CJabber::Clear(bool reconnect) {
  // Stopping comes first, because DoLogin returns at once while there is still a session.
  m_connection.Stop();
  if (reconnect) DoLogin();
}

// Gives null when there is no controller, where getInstance would throw, so GetErrorStr also works
// before `init`.
XmppClient* CJabber::getXmppClient() {
  const CJabber* jabber = Slot::find();
  return jabber ? jabber->m_connection.client() : nullptr;
}

void CJabber::OnNetworkChanged(bool /*reachable*/) { SocketAddress::clearCache(); }

std::string CJabber::GetErrorStr(XmppError error) {
  // Indexed by the value of XmppError, so the order must match the enumeration. There are eleven
  // texts, for 0 to 10; from 11 on the result is "Unknown error", as it is for a negative value,
  // which the cast turns into a huge index.
  constexpr std::array kTexts = {
      "",
      "Malformed XML or encoding error",
      "XMPP stream error",
      "XMPP version error",
      "User is not authorized (Check your username and password)",
      "TLS could not be negotiated",
      "Authentication could not be negotiated",
      "Resource or session binding could not be negotiated",
      "Connection closed by output handler.",
      "Closed by </stream:stream>",
      "Socket error",
  };
  const XmppClient* client = getXmppClient();
  // The server's words can be read only while the client exists and holds a stream error. Without
  // them, or without a text element, the fixed text is used.
  if (error == XmppError::Stream && client && client->GetStreamError()) {
    if (const auto* text = client->GetStreamError()->child(xmpp::kStreamErrorNs, "text")) return text->text();
  }
  const auto index = static_cast<std::size_t>(error);
  return index < kTexts.size() ? kTexts[index] : "Unknown error";
}

void CJabber::HandleLoggedIn() {
  m_analytics.LoginNotify();
  m_analytics.RecordSessionStart();
  m_shop.OpenShop(m_connection.account());
}

// Drops what belonged to the session but does not stop the connection; that is left to Clear.
// DoLogin closes the shop too, for sessions that ended without coming through here.
void CJabber::HandleLoggedOut() {
  m_friends.Clear();
  m_loginType = LoginType::None;
  m_shop.CloseShop();
}
