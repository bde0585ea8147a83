#pragma once

#include <string>

#include "services/instance_slot.h"

namespace zelvo {

// Keeps the push-messaging token and hands it to the session, which registers it with the game server.
class PushNotificationHelper {
 public:
  static PushNotificationHelper& getInstance();

  // Registers the known token, or asks Java for one.
  void EnablePushNotification();
  // Registers an empty token; the known one is kept.
  void DisablePushNotification();
  void GetPushToken() const;
  // Java's callback. It may come on any thread and does its work on the game thread.
  void OnPushTokenReceived(const std::string& token);

 private:
  friend class InstanceSlot<PushNotificationHelper>;
  PushNotificationHelper() = default;

  // Does nothing while there is no session controller.
  static void handToSession(const std::string& token);

  std::string m_token;
};

}  // namespace zelvo

extern "C" void getPushToken_JNI();
