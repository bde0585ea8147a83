package com.zelvo.plugin;

import static test.Journal.note;
import static test.Journal.onOtherThread;

import java.util.Hashtable;
import java.util.Map;

final class PushHelper {
  static native void onPushTokenReceived(String token);

  static void getPushToken() throws Exception { onOtherThread(() -> onPushTokenReceived("push-token")); }
}

final class SocialAgent {
  static native void nativeOnAnswer(int requestId, int code, String text);

  private static volatile boolean loggedIn;

  static boolean isLoggedIn() { return loggedIn; }
  static String getAccessToken() { return "token"; }
  static String getUserId() { return "42"; }

  static void login(int requestId, String permissions) throws Exception {
    loggedIn = true;
    onOtherThread(() -> nativeOnAnswer(requestId, 0, permissions));
  }
}

final class UserWrapper {
  static native void nativeOnActionResult(String className, int code, String message);
}

final class UserFacebook {
  String getKind() { return "user"; }

  void getRefferalCode() throws Exception {
    onOtherThread(() -> UserWrapper.nativeOnActionResult(getClass().getName(), 12, "FRIEND"));
  }
}

final class AnalyticsFlurry {
  String getKind() { return "analytics"; }

  void setDebugMode(boolean on) { note("setDebugMode", on); }
  void logEvent(String event, Hashtable<String, String> params) { note("logEvent", event, params); }
}

final class ApsFlyer {
  void trackEvent(String event, Hashtable<String, String> params) { note("trackEvent", event, params); }
}

final class IAPWrapper {
  static native void nativeOnPayResult(String className, int code, String message, String receipt, String signature);
  static native void nativeOnRequestProductsResult(String className, int result, Hashtable<?, ?>[] products);
}

final class IAPGooglePlay {
  String getKind() { return "iap"; }

  void configDeveloperInfo(Hashtable<String, String> info) { note("configDeveloperInfo", info); }

  void requestProducts(String[] ids) throws Exception {
    Hashtable<?, ?>[] products = new Hashtable<?, ?>[ids.length];
    for (int i = 0; i < ids.length; i++) products[i] = new Hashtable<>(Map.of("productId", ids[i], "price", "₹" + i));
    onOtherThread(() -> IAPWrapper.nativeOnRequestProductsResult(getClass().getName(), 0, products));
  }

  void payForProduct(String id, String payload) throws Exception {
    onOtherThread(() -> IAPWrapper.nativeOnPayResult(getClass().getName(), 0, null, id, payload));
  }
}

final class ShareWrapper {
  static native void nativeOnShareResult(String className, int code, String message);
}

final class ShareVia {
  String getKind() { return "share"; }

  void shareViaWhatsApp(String text) throws Exception {
    onOtherThread(() -> ShareWrapper.nativeOnShareResult(getClass().getName(), 5, text));
  }
}

final class AdsWrapper {
  static native void nativeOnAdsResult(String className, int code, String message);
  static native void nativeOnZelvoAdsResult(String className, int adType, int code, String unitId, String message);
}

final class Ads {
  String getKind() { return "ads"; }

  void closeAds(Hashtable<String, String> params) throws Exception {
    onOtherThread(() -> {
      AdsWrapper.nativeOnAdsResult(getClass().getName(), 2, "plain");
      AdsWrapper.nativeOnZelvoAdsResult(getClass().getName(), 7, 2, params.get("unit"), "typed");
    });
  }
}

final class NearbyManager {
  static native void nativeOnSubscribeResult(String className, String first, String second, String third);
  static native void nativeOnPublisherLost(String className, String first, String second, String third);
  static native void nativeOnNearbyConnectSuccess(String className);
  static native void nativeOnNearbyConnectDenied(String className);
  static native void nativeOnPublishSuccess(String className);
  static native void nativeOnSubcribeSuccess(String className);
  static native void nativeOnStopPublishSuccess(String className);
  static native void nativeOnStopSubscribeSuccess(String className);
  static native void nativeOnStopConnectionSuccess(String className);
}

final class Nearby {
  String getKind() { return "nearby"; }

  void sendEvents() throws Exception {
    String name = getClass().getName();
    onOtherThread(() -> {
      NearbyManager.nativeOnPublishSuccess("no.such.Plugin");
      NearbyManager.nativeOnSubscribeResult(name, "a", "b", "c");
      NearbyManager.nativeOnNearbyConnectSuccess(name);
      NearbyManager.nativeOnNearbyConnectDenied(name);
      NearbyManager.nativeOnPublishSuccess(name);
      NearbyManager.nativeOnSubcribeSuccess(name);
      NearbyManager.nativeOnStopPublishSuccess(name);
      NearbyManager.nativeOnStopSubscribeSuccess(name);
      NearbyManager.nativeOnStopConnectionSuccess(name);
      NearbyManager.nativeOnPublisherLost(name, "d", "e", "f");
    });
  }
}
