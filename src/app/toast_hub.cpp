/*
 * Passes toast requests on to the one NotificationManager, which does the showing, remembering and
 * removing. The only state kept here is the server's last debug text, which is stored when it
 * arrives and shown only when showDebugMessage is called.
 */
#include "app/toast_hub.h"

#include "app/settings_keys.h"
#include "app/toasts/notification_manager.h"
#include "engine/settings.h"
#include "protocol/table/turn_records.h"

namespace app {
namespace {

// About 1,157 days, so in practice the toast stays until it is removed. The value still fits a
// 32-bit int.
constexpr int kDebugMessageSeconds = 100'000'000;

NotificationManager& toasts() { return NotificationManager::getInstance(); }

}  // namespace

void ToastHub::showNotificationwithMessage(const std::string& text, int timeToLive, bool persist) {
  toasts().showIncomingMessageView(text, timeToLive, persist);
}

// The text itself is the key, so it must be the same as when the toast was shown.
void ToastHub::removeNotificationwithMessage(const std::string& text) { toasts().removeNotificationMessageFor(text); }

void ToastHub::showNotificationwithMessageFeedback(const std::string& playerJid, const std::string& message,
                                                   const std::string& challengeId, bool persist,
                                                   AnswerCallback callback) {
  // The picture's address is worked out from the player's id, so callers need not supply one.
  toasts().showChallengeNotification(playerJid, message, NotificationManager::pictureUrlOf(playerJid), challengeId,
                                     persist, std::move(callback));
}

void ToastHub::removeChallengeNotificationwithMessage(const std::string& challengeId) {
  // Invitations are found by challenge id, so two with the same wording stay distinct.
  toasts().removeNotificationChallengeFor(challengeId);
}

void ToastHub::showNotificationwithMessageWithInviteCall(const std::string& text, int timeToLive, bool persist,
                                                         const std::string& pictureUrl, AnswerCallback callback,
                                                         const std::string& id) {
  toasts().showNotificationMessageWithCallBack(text, timeToLive, persist, pictureUrl, std::move(callback), id);
}

void ToastHub::removeNotificationwithMessageWithInviteCall(const std::string& text) {
  // Found by its text, like a plain message.
  toasts().removeNotificationMessageWithCallBack(text);
}

void ToastHub::showPersistingNotifications() { toasts().showPersistingNotifications(); }

void ToastHub::removeAllNotifications() { toasts().removeAllNotifications(); }

// Each push replaces the last; an empty one leaves nothing to show.
void ToastHub::onDebugMessageRecieved(const DebugMessageStruct& push) { m_debugMessage = push.message; }

void ToastHub::showDebugMessage() const {
  // The setting is read at each call, so switching it takes effect at the next request.
  if (m_debugMessage.empty() || !engine::settings().getBool(kDebugMessagesKey)) return;
  showNotificationwithMessage(m_debugMessage, kDebugMessageSeconds, true);
}

}  // namespace app
