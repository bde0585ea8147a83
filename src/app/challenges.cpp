/*
 * Sends invitations to private tables and handles those that come in. Fetched and pushed
 * invitations take the same path: a toast, whose answer either accepts or refuses through a queued
 * request. Accepting during a game asks first and moves to a new waiting room before the reply
 * goes out. The callbacks hold `this`, so the object has to outlive the requests, toasts and
 * dialogs that it starts.
 */
#include "app/challenges.h"

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/layer_names.h"
#include "app/overlay_host.h"
#include "app/scene_events.h"
#include "app/scene_router.h"
#include "app/shop.h"
#include "app/toast_hub.h"
#include "base/numbers.h"
#include "engine/director.h"
#include "game/game_scene.h"
#include "protocol/request_queue.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/tasks_manager.h"
#include "screens/main_menu_scene.h"
#include "services/game_helper.h"

namespace app {
namespace {

using engine::director;
using namespace VYN_Tasks;

// Tells the table that the invitation was accepted from within the app.
constexpr char kAcceptSource[] = "ingame";

}  // namespace

void Challenges::setEmptyChallengeToFriends() {
  if (m_challengeToFriends && !m_challengeToFriends->empty()) m_challengeToFriends.reset();
}

void Challenges::sendPartyChallenge(const std::string& tableCost) {
  if (!m_challengeToFriends) return;
  // An empty choice gets here too: it asks for a private table with nobody invited, and is still
  // there for the next call.
  TasksManager::getInstance().joinPrivateTable(*m_challengeToFriends, tableCost);
  setEmptyChallengeToFriends();
}

void Challenges::askForGameRequests() {
  // The server is read when the request is queued, not when its turn comes.
  protocol::queueRequest<GetGameInvitationsTask>(
      [service = CJabber::getInstance().getGameServer()](auto& task) { task.GetGameInvitations(service.str()); },
      [this](bool success, const OfflineInvitations& reply) {
        if (!success) return;
        for (const GameChallengeStruct& invitation : reply.invitations) onGameChallengeReceived(invitation);
      });
}

void Challenges::onGameChallengeReceived(const GameChallengeStruct& invitation) {
  // Toasts are found by the JID of their table, the same one that is given to the toast below.
  if (invitation.withdrawn) return ToastHub::removeChallengeNotificationwithMessage(invitation.tableJid);
  if (m_table.isCurrentTable(invitation.tableJid)) return;

  const std::string text =
      invitation.message + "\nBoot Value : " + GameHelper::getChipsInShortFormat(base::toInt64(invitation.tableCost));
  // Holds copies of the strings, as the invitation may be gone by the time the player answers.
  const auto onAnswer = [this, table = invitation.tableJid, sender = invitation.sender](bool accepted) {
    accepted ? acceptChallenge(table, sender) : replyGameChallange(table, false, sender, "");
  };
  ToastHub::showNotificationwithMessageFeedback(invitation.sender, text, invitation.tableJid, true, onAnswer);
}

void Challenges::acceptChallenge(const std::string& tableJid, const std::string& sender) {
  m_overlays.saveLastOpenLayer("");
  const GameScene* scene = director().content<GameScene>();
  // A game is in progress when neither the waiting room nor the result is on the scene. Only then
  // is there something to lose, and the player is asked.
  if (scene && !scene->childByTag(tag::kWaitingRoom) && !scene->childByTag(tag::kResult)) {
    const auto onAnswer = [this, tableJid, sender](bool leave) {
      m_dialogs.resetPopUpWhenSwitchingScenes();
      if (leave) leaveGameForChallenge(tableJid, sender);
    };
    return m_dialogs.showMessageDialogWithPositiveNegativeButtons(
        POPUP_CONFIRM_QUIT, "Are you sure you want to leave Current Game ?", onAnswer);
  }

  // From the waiting room or the result a fresh waiting room takes over at once. Outside the game
  // the scene stays and only the reply is sent.
  if (scene) director().replaceScene(GameScene::createSceneWithSessionLayer());
  replyGameChallange(tableJid, true, sender, kAcceptSource);
}

void Challenges::leaveGameForChallenge(const std::string& tableJid, const std::string& sender) {
  // Looked up again, because the scene may have changed while the dialog was open.
  if (auto* scene = director().content<GameScene>()) scene->removeChildren();
  director().replaceScene(GameScene::createSceneWithSessionLayer());
  replyGameChallange(tableJid, true, sender, kAcceptSource);
  m_dialogs.showMessageDialog(POPUP_FETCHING, "Connecting to Board");
}

void Challenges::replyGameChallange(const std::string& tableJid, bool accept, const std::string& sender,
                                    const std::string& source) {
  if (tableJid.empty()) return;
  protocol::queueRequest<GameChallengeReplyTask>(
      [=](auto& task) { task.ReplyGameChallenge(xmpp::Jid(tableJid), accept, sender, source); },
      [this, accept](bool success, const FriendChallengeReplyStruct& reply) {
        // A refusal that fails to reach the server is let go; only a failed acceptance concerns
        // the player.
        if (accept && !success) onAcceptFailed(reply);
      });
}

// Whatever its text says, a refusal is taken for a lack of chips.
void Challenges::onAcceptFailed(const FriendChallengeReplyStruct& reply) {
  if (reply.refused) m_scenes.showMainScene();
  // A refusal without a text still leads to the main menu, but offers no chips.
  if (reply.error.empty()) return;

  if (director().content<MainMenuScene>()) {
    // Notes what is open now, so that `offerChips()` can tell whether the player is in the shop
    // already and need not open it again.
    m_overlays.setCurrentLayerSource(m_overlays.openOverlayName());
    offerChips();
  } else if (director().content<GameScene>()) {
    // The game scene may still be the running one after `showMainScene()`, so the offer waits for
    // the menu.
    onceOnMainMenu([this] { offerChips(); });
  }
}

void Challenges::offerChips() {
  m_dialogs.showMessageDialogSingleButton(POPUP_NOT_ENOUGH_CHIPS, "You Don't have enough chips.", [this](bool) {
    m_dialogs.removePopupOneBtn();
    if (m_overlays.getCurrentLayerSource() != layer_source::kShop) m_shop.showShopScreen();
  });
}

}  // namespace app
