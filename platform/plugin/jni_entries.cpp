// The native methods of the plug-in layer's Java classes.

#include <jni.h>

#include "java/jni_values.h"
#include "plugin/results.h"
#include "plugin/social_agent.h"

using java::toText;
using plugin::NearbyEvent;
using plugin::NearbyMessage;

extern "C" {

JNIEXPORT void JNICALL Java_com_zelvo_plugin_SocialAgent_nativeOnAnswer(JNIEnv* env, jclass, jint requestId, jint code,
                                                                        jstring text) {
  plugin::social_agent::reportAnswer(requestId, code, toText(env, text));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_UserWrapper_nativeOnActionResult(JNIEnv* env, jclass, jstring className,
                                                                              jint code, jstring message) {
  plugin::reportActionResult(toText(env, className), code, toText(env, message));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_IAPWrapper_nativeOnPayResult(JNIEnv* env, jclass, jstring className,
                                                                          jint code, jstring message, jstring receipt,
                                                                          jstring signature) {
  plugin::reportPayResult(toText(env, className), code, toText(env, message), toText(env, receipt),
                          toText(env, signature));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_IAPWrapper_nativeOnRequestProductsResult(JNIEnv* env, jclass,
                                                                                      jstring className, jint result,
                                                                                      jobjectArray products) {
  plugin::reportProducts(toText(env, className), result, java::hashtablesToMaps(env, products));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_ShareWrapper_nativeOnShareResult(JNIEnv* env, jclass, jstring className,
                                                                              jint code, jstring message) {
  plugin::reportShareResult(toText(env, className), code, toText(env, message));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_AdsWrapper_nativeOnAdsResult(JNIEnv* env, jclass, jstring className,
                                                                          jint code, jstring message) {
  plugin::reportAdsResult(toText(env, className), code, toText(env, message));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_AdsWrapper_nativeOnZelvoAdsResult(JNIEnv* env, jclass, jstring className,
                                                                               jint adType, jint code, jstring unitId,
                                                                               jstring message) {
  plugin::reportZelvoAdsResult(toText(env, className), adType, code, toText(env, unitId), toText(env, message));
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnSubscribeResult(JNIEnv* env, jclass,
                                                                                   jstring className, jstring first,
                                                                                   jstring second, jstring third) {
  plugin::reportNearbyMessage(toText(env, className), NearbyMessage::SubscribeResult,
                              {toText(env, first), toText(env, second), toText(env, third)});
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnPublisherLost(JNIEnv* env, jclass, jstring className,
                                                                                 jstring first, jstring second,
                                                                                 jstring third) {
  plugin::reportNearbyMessage(toText(env, className), NearbyMessage::PublisherLost,
                              {toText(env, first), toText(env, second), toText(env, third)});
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnNearbyConnectSuccess(JNIEnv* env, jclass,
                                                                                        jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::ConnectSuccess);
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnNearbyConnectDenied(JNIEnv* env, jclass,
                                                                                       jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::ConnectDenied);
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnPublishSuccess(JNIEnv* env, jclass,
                                                                                  jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::PublishSuccess);
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnSubcribeSuccess(JNIEnv* env, jclass,
                                                                                   jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::SubscribeSuccess);
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnStopPublishSuccess(JNIEnv* env, jclass,
                                                                                      jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::StopPublishSuccess);
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnStopSubscribeSuccess(JNIEnv* env, jclass,
                                                                                        jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::StopSubscribeSuccess);
}

JNIEXPORT void JNICALL Java_com_zelvo_plugin_NearbyManager_nativeOnStopConnectionSuccess(JNIEnv* env, jclass,
                                                                                         jstring className) {
  plugin::reportNearbyEvent(toText(env, className), NearbyEvent::StopConnectionSuccess);
}

}  // extern "C"
