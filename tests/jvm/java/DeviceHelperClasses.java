package com.zelvo.DeviceHelper;

import static test.Journal.note;
import static test.Journal.onOtherThread;

import java.util.Map;
import org.json.JSONObject;

final class Helper {
  static native void deviceIdCb(boolean success, String id);
  static native void onLocationUpdate(boolean success, String latitude, String longitude);
  static native void externalStorageImageCb(boolean success, String path);
  static native void deepIntegratedMessageRecieved(JSONObject message);
  static native void attributionTrack(String attribution);

  static boolean isNetworkAvailable() { return true; }
  static String getDeviceModel() { return "Phone 📱"; }
  static JSONObject getKeyValueFromUrl(String url) { return new JSONObject(Map.of("url", url, "count", 2)); }
  static void zip(String[] files, String archive) { note("zip", files, archive); }
  static void WriteEmailTo(String to, String subject, String body, String file) { note("mail", to, subject, body, file); }

  static String getDeviceId(boolean flag) throws Exception {
    onOtherThread(() -> deviceIdCb(true, "id-" + flag));
    return "";
  }

  static void getLocation() throws Exception { onOtherThread(() -> onLocationUpdate(true, "1.5", "2.5")); }

  static void saveAndGetExternalImagePath(String path) throws Exception {
    onOtherThread(() -> externalStorageImageCb(true, "/sdcard/" + path));
  }

  static void sendEvents() throws Exception {
    onOtherThread(() -> {
      deepIntegratedMessageRecieved(new JSONObject(Map.of("from", "intent")));
      attributionTrack("campaign");
      NetworkChangedReceiver.reachabilityCallback(false);
    });
  }
}

final class NetworkChangedReceiver {
  static native void reachabilityCallback(boolean reachable);
}

final class ZLog {
  static native String getLogFileName();
  static native String getTimeStamp();

  static void setFileWrite(boolean on) { note("setFileWrite", on, getLogFileName(), getTimeStamp()); }
}
