/*
 * Builds the texts for sharing the game and for support mail, and hands them to the device through
 * ShareViaHandler. Texts and links come from the server's records where these exist, else from the
 * built-in configuration. The outcome returns through the listener callbacks, which all end in
 * shareHandler so that the invite screen becomes usable again.
 */
#include "app/sharing.h"

#include "app/dialog_hub.h"
#include "app/game_config_store.h"
#include "app/local_player.h"
#include "app/overlay_host.h"
#include "app/rewards.h"
#include "engine/files.h"
#include "screens/invite_layer.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "services/log.h"
#include "session/jabber.h"

namespace app {

void Sharing::callShareVia() const {
  // Null until there is a configuration, hence the built-in text as the other choice.
  const VYN_Tasks::GameConfigStruct* config = m_config.getGameConfigStruct();
  const std::string text = config ? config->sharevia_msg + "\n" + config->sharevia_url
                                  : kGameTitle + " \n Beat me ! If you can\n" + zelvo::configuration().inviteLink;
  ShareViaHandler& bridge = ShareViaHandler::getInstance();
  // With no list of apps to offer, the general share call is used instead.
  if (m_config.shareViaList().empty()) return bridge.share(kGameTitle, text, "");
  bridge.shareWithApplicationList(m_config.shareViaList(), kGameTitle, text, "");
}

void Sharing::callShareViaWhatsApp() const {
  const InviteFeatureStruct* invite = m_rewards.getInviteInfo();
  // Both a missing invite record and an empty link in it lead to the configured link.
  const bool hasOwnLink = invite && !invite->whatsAppDeepLink.empty();
  const std::string& link = hasOwnLink ? invite->whatsAppDeepLink : zelvo::configuration().inviteLink;
  ShareViaHandler::getInstance().shareViaWhatsApp(kGameTitle + "\n" + link);
}

void Sharing::shareViaMail() const {
  // The marked block tells support which account, login kind and app version the mail is about;
  // the blank lines above it leave room for the player's own words.
  std::string body = "\n\n********** DO NOT DELETE************* ";
  body += "\nUser id : " + CJabber::getInstance().GetSettings().user;
  body += std::string("\nLogin : ") + (LocalPlayer::isLoggedInViaFacebook() ? "Facebook" : "Guest");
  body += "\nVersion : " + zelvo::DeviceHelper::getInstance().getAppVersion();
  body += "\n********************************************";

  const std::string to = m_config.configured(&VYN_Tasks::GameConfigStruct::help, zelvo::configuration().supportMail);
  ShareViaHandler::getInstance().shareViaMail(to, kGameTitle + " Support", body);
}

void Sharing::shareViaImage(const std::string& picturePath) {
  // An empty path stands for the default picture in the app's writable folder.
  const std::string path = picturePath.empty() ? engine::files::writablePath() + "vyn_sharecreative.png" : picturePath;
  zelvo::logDebug("MainApp", "Called sharevia with image : image path %s", path.c_str());
}

void Sharing::onShareError(ErrorCode code, const std::string& /*message*/) {
  // A denied permission does not mean that the app is missing, so it gets no message; the button
  // is enabled again either way.
  if (code != ErrorCode::PermissionDenied) m_dialogs.showMessageDialog(POPUP_ERROR, "You don't have this app");
  shareHandler();
}

void Sharing::shareHandler() const {
  // The invite screen may have closed by the time the answer comes; then there is nothing to
  // enable.
  if (auto* screen = m_overlays.overlay<InviteLayer>(Overlay::Invite)) screen->enableShareButton();
}

}  // namespace app
