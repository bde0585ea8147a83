#include "protocol/table/tasks_manager.h"

#include <filesystem>
#include <random>
#include <utility>

#include "base/clock.h"
#include "base/text.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "protocol/table/app_handoffs.h"
#include "protocol/table/settings_keys.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "session/jabber.h"

namespace VYN_Tasks {
namespace {

std::unique_ptr<TasksManager>& instance() {
  static std::unique_ptr<TasksManager> facade;
  return facade;
}

XmppClientSettings makeClientSettings() {
  const zelvo::Configuration& configuration = zelvo::configuration();
  const bool useTestServer = engine::settings().getBool(protocol::kTestServerKey);

  XmppClientSettings settings;
  settings.server = SocketAddress(useTestServer ? configuration.testHost : configuration.liveHost, configuration.port);
  settings.platform = "android";
  settings.appVersion = zelvo::DeviceHelper::getInstance().getAppVersion();
  settings.resource = "Vyn";
  settings.domain = configuration.liveDomain;
  // The only login that the game server speaks.
  settings.useTls = false;
  settings.allowPlain = true;
  settings.gameService = configuration.gameService;
  settings.storePublicKey = configuration.storePublicKey;
  return settings;
}

}  // namespace

TasksManager& TasksManager::getInstance() {
  if (!instance()) instance() = std::make_unique<TasksManager>();
  return *instance();
}

void TasksManager::Destruct() { instance().reset(); }

TasksManager::TasksManager() : m_globalLeaderboardStore(std::make_unique<CFriendStore>()) {}

TasksManager::~TasksManager() = default;

void TasksManager::initializeJabber() {
  XmppClientSettings settings = makeClientSettings();
  zelvo::DeviceHelper::getInstance().SetNetworkChangeListener(protocol::to_app::networkChanged);
  CreateJabber(std::move(settings));
  CreateJabber();
}

void TasksManager::CreateJabber() {
  const auto connect = [this](auto& signal, auto handler) { signal.connect(sigc::mem_fun(*this, handler)); };
  SessionSignals& session = GetJabber().signals();
  connect(session.SignalLoggedIn, &TasksManager::onLoggedInSuccess);
  connect(session.SignalStateChanged, &TasksManager::StateChange);
  connect(session.SignalLoggedOut, &TasksManager::LoggedOut);
  connect(session.SignalInitListeners, &TasksManager::OnInitListeners);
  connect(session.SignalFriendsInfo, &TasksManager::OnFriendsList);
  connect(session.SignalChatReceived, &TasksManager::onChatReceived);
  connect(session.SignalVcardInfo, &TasksManager::OnVcardInfoSuccess);
  connect(session.SignalVcardInfoError, &TasksManager::OnVcardInfoError);
  connect(session.SignalProductList, &TasksManager::OnGetProductListSuccess);
  connect(session.SignalProductListError, &TasksManager::OnGetProductListError);
  connect(session.SignalAdminMessage, &TasksManager::OnAdminMessageReceived);
  connect(session.SignalPurchaseSuccess, &TasksManager::OnPurchaseSuccess);
  connect(session.SignalPurchaseError, &TasksManager::OnPurchaseError);
}

void TasksManager::CreateJabber(XmppClientSettings settings) {
  CJabber::init(std::make_unique<XmppClientSettings>(std::move(settings)));
}

CJabber& TasksManager::GetJabber() const { return CJabber::getInstance(); }

XmppClientSettings& TasksManager::GetClientSettings() const { return GetJabber().GetSettings(); }

void TasksManager::doLogoutApp(bool byUser) {
  if (!GetJabber().IsLoggedOut()) GetJabber().DoLogout(byUser);
}

void TasksManager::m_configure() {
  engine::Settings& secrets = engine::protectedStore();
  secrets.setString(protocol::kXmppUserKey, GetClientSettings().user);
  secrets.setString(protocol::kXmppPasswordKey, GetClientSettings().password);
  secrets.flush();
}

CFriendStore& TasksManager::GetFriendStore() {
  if (!m_friendStore) m_friendStore = std::make_unique<CFriendStore>();
  return *m_friendStore;
}

void TasksManager::setNULLtoFriendStore() { m_friendStore.reset(); }

CFriendStore& TasksManager::GetGlobalLeaderboardStore() { return *m_globalLeaderboardStore; }

std::string TasksManager::GetImageCacheFilePath() {
  if (m_pictureFolder.empty()) {
    m_pictureFolder = engine::files::writablePath();
    std::error_code ignored;  // A folder that cannot be made only means that no picture is cached.
    std::filesystem::create_directories(m_pictureFolder, ignored);
  }
  return m_pictureFolder;
}

std::int64_t TasksManager::GetUTCTimeIntervalSince1970() { return base::Clock::unixSeconds(); }

std::string TasksManager::GetRandomID() {
  constexpr unsigned kRunLimit = 9999;
  static std::minstd_rand random(std::random_device{}());

  std::string id;
  for (const char* separator : {"", "", "-", "-", "-", "-", "", ""}) {
    id += base::format("%s%04x", separator, static_cast<unsigned>(random() % kRunLimit));
  }
  return id;
}

}  // namespace VYN_Tasks
