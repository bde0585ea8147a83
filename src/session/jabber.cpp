// The controller's life, its logins and its reports.

#include "session/jabber.h"

#include <array>

#include "base/clock.h"
#include "services/device_helper.h"
#include "services/log.h"
#include "services/md5.h"
#include "session/xmpp_session.h"
#include "xmpp/namespaces.h"

// A plain pointer, so that no controller is destroyed at exit, after the services that its destructor calls.
std::atomic<CJabber*> CJabber::m_jabber = nullptr;
XmppClient* CJabber::iXmppClient = nullptr;

void CJabber::init(std::unique_ptr<XmppClientSettings> settings) {
  if (!settings) return;
  destruct();
  m_jabber = new CJabber(std::move(settings));
}

void CJabber::destruct() {
  delete m_jabber.load();
  m_jabber = nullptr;
}

CJabber& CJabber::getInstance() {
  CJabber* instance = m_jabber;
  if (!instance) throw JabberException();
  return *instance;
}

bool CJabber::exists() { return m_jabber != nullptr; }

CJabber::CJabber(std::unique_ptr<XmppClientSettings> settings) : m_settings(std::move(settings)) {
  SocketAddress::SeedRandom(static_cast<std::uint64_t>(base::Clock::unixMillis()));
  if (m_settings->appName.empty()) m_settings->appName = zelvo::DeviceHelper::getInstance().getAppName();
  Post([this] { StartServices(); });
  InstallNotify();
}

CJabber::~CJabber() {
  Clear(false);
  StopServices();
}

bool CJabber::IsLoggedOut() const {
  const JabberState state = GetJabberState();
  return state == JabberState::None || state == JabberState::Closed;
}

xmpp::Jid CJabber::GetMyJid() const { return IsLoggedIn() ? m_session->ownJid() : xmpp::Jid(); }

std::string CJabber::getLoginTypeValue() const {
  constexpr std::array kNames = {"none", "guest", "facebook", "google"};
  return kNames.at(static_cast<std::size_t>(m_loginType));
}

void CJabber::LoginGuest(Text deviceId) {
  if (!MayLogIn("Performing Guest Login")) return;
  // All devices without an id would share one account.
  if (deviceId.empty()) return ReportClosed(XmppError::MissingUsername, 0);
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
  if (!m_session) return true;
  zelvo::logDebug(kTag,
                  IsLoggedOut() ? "Returning as Not LoggedOut" : "Returning as Mainthread is not fully Destroyed");
  return false;
}

void CJabber::LogIn(LoginType type, Text user, Text password) {
  m_settings->user = user;
  m_settings->password = password;
  DoLogin();
  m_loginType = type;
}

void CJabber::DoLogin() {
  if (m_session) return;
  // The services connect to `SignalInitListeners`, which must be over before the XMPP thread can emit it.
  StartServices();
  m_settings->useTls = false;  // The game server speaks none.
  CloseShop();                 // The last session may have been cleared without a report.
  ConnectToStore(m_settings->storePublicKey);
  m_status.manualLogout = false;
  Init();
  m_session->Start();
}

void CJabber::Init() {
  ++m_sessionNumber;
  m_loginAccount = xmpp::Jid(m_settings->user, m_settings->domain);
  XmppSession::Reports reports{
      .startListeners = [this] { InitListeners(); },
      .stateChanged = [this](JabberState state) { ReportState(state); },
      .serverListExhausted = [this] { PostEmit(SignalServerListExhausted); },
      .closed = [this](XmppError error, int subCode) { ReportClosed(error, subCode); },
  };
  m_session = std::make_unique<XmppSession>(*m_settings, m_status, std::move(reports));
  iXmppClient = &m_session->client();
}

void CJabber::DoLogout(bool manual) {
  m_status.manualLogout = manual;
  m_status.reportedLogout = manual;
  if (m_session) m_session->Logout();
}

void CJabber::Clear(bool reconnect) {
  // Stopped first: until then the XMPP thread reaches its session through these members.
  if (m_session) m_session->Stop();
  iXmppClient = nullptr;
  m_session.reset();
  m_status.state = JabberState::None;
  if (reconnect) DoLogin();
}

void CJabber::OnNetworkChanged(bool /*reachable*/) { SocketAddress::clearCache(); }

void CJabber::OnPingmeBackFailed() { OnStateChange(JabberState::Closed); }

void CJabber::OnStateChange(JabberState state) {
  if (m_session) m_session->OnStateChange(state);
}

std::string CJabber::GetErrorStr(XmppError error) {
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
  if (error == XmppError::Stream && iXmppClient && iXmppClient->GetStreamError()) {
    if (const auto* text = iXmppClient->GetStreamError()->child(xmpp::kStreamErrorNs, "text")) return text->text();
  }
  const auto index = static_cast<std::size_t>(error);
  return index < kTexts.size() ? kTexts[index] : "Unknown error";
}

// The steps run in one go on the game thread. Any receiver may destroy the controller or start another session, which
// the rest of an old report must not disturb.
void CJabber::PostReport(std::vector<std::function<void()>> steps) {
  const auto run = WhileAlive([this, session = m_sessionNumber](const std::function<void()>& step) {
    if (session == m_sessionNumber) step();
  });
  PostToMain([run, steps = std::move(steps)] {
    for (const auto& step : steps) run(step);
  });
}

void CJabber::ReportState(JabberState state) {
  const auto announce = [this, state] { SignalStateChanged.emit(state); };
  if (state != JabberState::LoggedIn) return PostReport({announce});
  PostReport({announce, [this] { SignalLoggedIn.emit(); }, [this] { HandleLoggedIn(); }});
}

void CJabber::ReportClosed(XmppError error, int subCode) {
  PostReport({
      [this] {
        HandleLoggedOut();
        m_status.state = JabberState::Closed;
        SignalStateChanged.emit(JabberState::Closed);
      },
      [this, error, subCode] { SignalLoggedOut.emit(error, subCode, m_status.reportedLogout); },
  });
}

void CJabber::HandleLoggedIn() {
  LoginNotify();
  RecordSessionStart();
  OpenShop(m_loginAccount);
}

void CJabber::HandleLoggedOut() {
  m_friends.ClearStore();
  m_loginType = LoginType::None;
  CloseShop();
}
