#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/achievements.h"
#include "app/avatars.h"
#include "app/challenges.h"
#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/friends.h"
#include "app/game_config_store.h"
#include "app/kept_message.h"
#include "app/leaderboards.h"
#include "app/local_player.h"
#include "app/login_flow.h"
#include "app/overlay_host.h"
#include "app/pictures.h"
#include "app/player_cards.h"
#include "app/rejoin.h"
#include "app/rewards.h"
#include "app/scene_router.h"
#include "app/sharing.h"
#include "app/shop.h"
#include "app/table_flow.h"
#include "app/toast_hub.h"
#include "app/wallet.h"
#include "engine/application.h"

// The application object: the one place that the screens and the request facade call. Its operations are those of its
// facets, each of which keeps its own state and is given the earlier ones that it needs. The shell itself has the
// engine's hooks, the reaction to the network and the wiring. Game thread only.
class AppShell final : public engine::Application,
                       public app::LocalPlayer,
                       public app::CurrentTable,
                       public app::Pictures,
                       public app::DialogHub,
                       public app::ToastHub,
                       public app::KeptMessage,
                       public app::SceneRouter,
                       public app::OverlayHost,
                       public app::PlayerCards,
                       public app::Leaderboards,
                       public app::Wallet,
                       public app::GameConfigStore,
                       public app::Achievements,
                       public app::Shop,
                       public app::Rewards,
                       public app::Sharing,
                       public app::Avatars,
                       public app::TableFlow,
                       public app::Rejoin,
                       public app::Friends,
                       public app::Challenges,
                       public app::LoginFlow {
 public:
  using AnalyticsParams = std::map<std::string, std::string>;

  // Null until the start-up entry has run.
  static AppShell* getDelegate() { return m_instance; }

  AppShell();
  ~AppShell() override;

  engine::GlAttributes glAttributes() const override;
  bool onLaunched() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  static void onApplicationWillTerminate();
  bool IsApplicationRunningInBackground() const { return m_inBackground; }

  void onNetworkConnectivityChanged(bool available);
  // A snapshot opens its table, and ends any search for one.
  void onTableInfoRecieved(const VYN_Tasks::VYNTableInfoStruct& snapshot);

  static void logAnalyticsEvent(const std::string& name, const AnalyticsParams& params = {});
  static void logFlurryEvent(const std::string& name, const AnalyticsParams& params) {
    logAnalyticsEvent(name, params);
  }

  // A text of more than `range` characters keeps `range` - 2 of them, followed by "..".
  static std::string getTrimmedStringWithRange(std::string_view text, int range);
  // Replaces the first occurrence, and tells whether there was one.
  static bool replace(std::string& text, std::string_view from, std::string_view to);

 private:
  void requestSessionData() override;
  void forgetSessionData() override;

  void onNetworkBack();
  void resumeSession();
  void resumeScene();

  static inline AppShell* m_instance = nullptr;

  bool m_inBackground = false;
  bool m_networkChangedInBackground = false;
};

// One wide character for each code point. A byte that is not valid UTF-8 reads as U+FFFD.
std::wstring utf8_to_wstring(std::string_view text);
std::string wstring_to_utf8(std::wstring_view text);
