#pragma once

#include <string>

#include "app/answer_callback.h"

struct DebugMessageStruct;

namespace app {

// The toasts that slide down from the top edge. A time to live is in seconds, and 0 or less means until it is removed.
// A persisting toast is remembered when it leaves with its scene.
class ToastHub {
 public:
  static void showNotificationwithMessage(const std::string& text, int timeToLive, bool persist);
  static void removeNotificationwithMessage(const std::string& text);

  // A table invitation with ACCEPT and DECLINE; it is only shown if it persists.
  static void showNotificationwithMessageFeedback(const std::string& playerJid, const std::string& message,
                                                  const std::string& challengeId, bool persist,
                                                  AnswerCallback callback);
  static void removeChallengeNotificationwithMessage(const std::string& challengeId);

  // A message with an INVITE button.
  static void showNotificationwithMessageWithInviteCall(const std::string& text, int timeToLive, bool persist,
                                                        const std::string& pictureUrl, AnswerCallback callback,
                                                        const std::string& id);
  static void removeNotificationwithMessageWithInviteCall(const std::string& text);

  static void showPersistingNotifications();
  static void removeAllNotifications();

  // The server's last text for developers, shown on request while the "DEBUG MESSAGES" setting is on.
  void onDebugMessageRecieved(const DebugMessageStruct& push);
  void setDebugMessage(std::string text) { m_debugMessage = std::move(text); }
  const std::string& getDebugMessage() const { return m_debugMessage; }
  void showDebugMessage() const;

 private:
  std::string m_debugMessage;
};

}  // namespace app
