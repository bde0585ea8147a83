// The native methods of the device helper's and the app's Java classes. They come in on Java's threads, so each only
// converts its arguments and calls a handler that moves the work to the game thread.

#include <jni.h>

#include "java/jni_values.h"
#include "services/device_helper.h"
#include "services/game_helper.h"
#include "services/image_picker.h"
#include "services/log.h"
#include "services/push_notification_helper.h"

using java::toText;
using zelvo::DeviceHelper;

extern "C" {

JNIEXPORT jstring JNICALL Java_com_zelvo_DeviceHelper_ZLog_getLogFileName(JNIEnv* env, jobject) {
  return java::newString(env, zelvo::Log::getInstance().getLogFileName());
}

JNIEXPORT jstring JNICALL Java_com_zelvo_DeviceHelper_ZLog_getTimeStamp(JNIEnv* env, jobject) {
  return java::newString(env, zelvo::Log::getTimeStamp());
}

JNIEXPORT void JNICALL Java_com_zelvo_DeviceHelper_NetworkChangedReceiver_reachabilityCallback(JNIEnv*, jobject,
                                                                                               jboolean reachable) {
  DeviceHelper::getInstance().OnNetworkReachabilityChange(reachable);
}

JNIEXPORT void JNICALL Java_com_zelvo_DeviceHelper_Helper_deviceIdCb(JNIEnv* env, jobject, jboolean success,
                                                                     jstring id) {
  DeviceHelper::getInstance().onDeviceIdRcvd(success, toText(env, id));
}

JNIEXPORT void JNICALL Java_com_zelvo_DeviceHelper_Helper_onLocationUpdate(JNIEnv* env, jobject, jboolean success,
                                                                           jstring latitude, jstring longitude) {
  DeviceHelper::getInstance().updateLocation(success, toText(env, latitude), toText(env, longitude));
}

JNIEXPORT void JNICALL Java_com_zelvo_DeviceHelper_Helper_externalStorageImageCb(JNIEnv* env, jobject, jboolean success,
                                                                                 jstring path) {
  DeviceHelper::getInstance().onExternalPathReceived(success, toText(env, path));
}

JNIEXPORT void JNICALL Java_com_zelvo_DeviceHelper_Helper_deepIntegratedMessageRecieved(JNIEnv* env, jobject,
                                                                                        jobject message) {
  DeviceHelper::getInstance().onMessageFromIntentRecieved(java::jsonObjectToMap(env, message));
}

JNIEXPORT void JNICALL Java_com_zelvo_DeviceHelper_Helper_attributionTrack(JNIEnv* env, jobject, jstring attribution) {
  DeviceHelper::getInstance().onAttributionReceived(toText(env, attribution));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_PushHelper_onPushTokenReceived(JNIEnv* env, jobject, jstring token) {
  zelvo::PushNotificationHelper::getInstance().OnPushTokenReceived(toText(env, token));
}

JNIEXPORT void JNICALL Java_com_zelvo_lorba_InviteReceiver_setRefer(JNIEnv* env, jobject, jstring code) {
  GameHelper::onReferralCodeReceived(toText(env, code));
}

JNIEXPORT void JNICALL Java_com_zelvo_lorba_AppActivity_ImagePathRcv(JNIEnv* env, jobject, jstring path) {
  ImagePicker::getInstance().ImageDone(toText(env, path));
}

}  // extern "C"
