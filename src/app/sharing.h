#pragma once

#include <string>

#include "integrations/share_via_handler.h"

namespace app {

class DialogHub;
class GameConfigStore;
class OverlayHost;
class Rewards;

inline const std::string kGameTitle = "Dovar Pelnik Lorba";

// Tells others about the game, or writes to its support, through the device's apps.
class Sharing : public ShareViaListener {
 public:
  Sharing(DialogHub& dialogs, const OverlayHost& overlays, const GameConfigStore& config, const Rewards& rewards)
      : m_dialogs(dialogs), m_overlays(overlays), m_config(config), m_rewards(rewards) {}

  void callShareVia() const;
  void callShareViaWhatsApp() const;
  void shareViaMail() const;
  // Pictures cannot be shared yet: this only logs the one that would be.
  static void shareViaImage(const std::string& picturePath);

  void onShareError(ErrorCode code, const std::string& message) override;
  void onShareCancel() override { shareHandler(); }
  void onShareClosed() override { shareHandler(); }
  // Lets the invite screen share again.
  void shareHandler() const;

 protected:
  ~Sharing() = default;

 private:
  DialogHub& m_dialogs;
  const OverlayHost& m_overlays;
  const GameConfigStore& m_config;
  const Rewards& m_rewards;
};

}  // namespace app
