#pragma once

#include <string>
#include <vector>

#include "app/answer_callback.h"
#include "app/toasts/toast_stack.h"
#include "services/instance_slot.h"

// What is remembered of a persisting toast. The record lasts until its toast is answered, timed out or removed, and so
// outlives a toast that leaves with its scene.
struct persistMessages {
  std::string text;
  int timeToLive = 0;
};

struct persistMessagesFromID {
  std::string id;
  std::string text;
  std::string pictureUrl;
  app::AnswerCallback callback;
  int timeToLive = 0;
};

struct PersistNotificationsStruct {
  std::string playerJid;
  std::string message;
  std::string pictureUrl;
  std::string challengeId;
  app::AnswerCallback callback;
};

// Decides which toasts are shown, rewritten or dropped. Messages, messages with a button and challenges each have a
// stack of their own from the top edge, and may cover one another. A toast comes in on whatever scene runs. Game thread
// only.
class NotificationManager {
 public:
  static NotificationManager& getInstance();
  // The address of the social-network picture of a JID whose node starts with "fb_".
  static std::string pictureUrlOf(const std::string& playerJid);

  // A text that is on the screen is not shown again, and a fourth takes the place of the oldest.
  void showIncomingMessageView(const std::string& text, int timeToLive, bool persist);
  bool iscurrentlyOnDisplay(const std::string& text) const { return m_messages.find(text) != nullptr; }
  // Rewrites the toast that told of the same friend's coming or going. False when it did, and nothing is left to show.
  bool filterForOnlineOfflineRepeatedMessages(const std::string& text);
  void removeNotificationMessageFor(const std::string& text) { m_messages.remove(text); }
  float getTargetHeight() const { return m_messages.heightAbove(); }

  // One that persists is shown only once while it is remembered.
  void showNotificationMessageWithCallBack(const std::string& text, int timeToLive, bool persist,
                                           const std::string& pictureUrl, app::AnswerCallback callback,
                                           const std::string& id);
  bool isNotificationsMessageWithCallbackOnDisplay(const std::string& text) const {
    return m_buttonMessages.find(text) != nullptr;
  }
  void removeNotificationMessageWithCallBack(const std::string& text) { m_buttonMessages.remove(text); }
  float getTargetHeightForMessagesWithCallBack() const { return m_buttonMessages.heightAbove(); }

  // One that does not persist is not shown at all.
  void showChallengeNotification(const std::string& playerJid, const std::string& message,
                                 const std::string& pictureUrl, const std::string& challengeId, bool persist,
                                 app::AnswerCallback callback);
  bool isChallengeCurrentlyOnDisplay(const std::string& id) const { return m_challenges.find(id) != nullptr; }
  bool pendingChallengeNotifications() const { return !m_challenges.toasts().empty(); }
  void updatePlayerAvatars(const std::string& pictureUrl, const std::string& playerJid);
  void removeNotificationChallengeFor(const std::string& challengeId) { m_challenges.remove(challengeId); }
  float getTargetHeightForChallenge() const { return m_challenges.heightAbove(); }

  static void autoAdjustNotificationsFor(const app::ToastStack& stack) { stack.restack(); }
  static float getTargetHeightFor(const IncomingNotificationView& toast, const app::ToastStack& stack) {
    return stack.heightAbove(&toast);
  }

  // Brings back the remembered challenges and messages.
  void showPersistingNotifications();
  void removeAllNotifications();

 private:
  friend class zelvo::InstanceSlot<NotificationManager>;
  NotificationManager();

  std::vector<persistMessages> m_persistedMessages;
  std::vector<persistMessagesFromID> m_persistedButtonMessages;
  std::vector<PersistNotificationsStruct> m_persistedChallenges;
  app::ToastStack m_messages;
  app::ToastStack m_buttonMessages;
  app::ToastStack m_challenges;
};
