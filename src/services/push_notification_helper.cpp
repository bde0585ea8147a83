/*
 * Carries the push token from Java to the session. Enabling without a token only asks Java for
 * one; the answer arrives later through the callback, which keeps the token and registers it.
 */
#include "services/push_notification_helper.h"

#include "engine/game_thread.h"
#include "java/call.h"
#include "services/instance_slot.h"
#include "services/java_classes.h"

namespace zelvo {

PushNotificationHelper& PushNotificationHelper::getInstance() { return InstanceSlot<PushNotificationHelper>::get(); }

void PushNotificationHelper::EnablePushNotification() { m_token.empty() ? GetPushToken() : handToSession(m_token); }

void PushNotificationHelper::DisablePushNotification() { handToSession({}); }

void PushNotificationHelper::GetPushToken() const { getPushToken_JNI(); }

void PushNotificationHelper::OnPushTokenReceived(const std::string& token) {
  // The token is captured by value, since the caller's string may be gone when the task runs.
  engine::postToGameThread([this, token] {
    m_token = token;
    handToSession(token);
  });
}

}  // namespace zelvo

void getPushToken_JNI() { java::callStatic(zelvo::java_class::kPushHelper, "getPushToken"); }
