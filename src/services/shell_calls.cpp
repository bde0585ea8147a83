// The services' call up into the application object.

#include "app/app_shell.h"
#include "engine/game_thread.h"
#include "services/game_helper.h"

void GameHelper::onReferralCodeReceived(const std::string& code) {
  engine::postToGameThread([code] { AppShell::saveDeepLinkReferralCodeString(code); });
}
