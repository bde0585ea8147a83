package com.zelvo.lorba;

import static test.Journal.note;
import static test.Journal.onOtherThread;

final class AppActivity {
  static native void nativeStart();
  static native void ImagePathRcv(String path);

  static Object getJavaActivity() { return new AppActivity(); }

  void takePicture() throws Exception { onOtherThread(() -> ImagePathRcv("camera.jpg")); }
}

final class InviteReceiver {
  static native void setRefer(String code);

  static void receive(String code) throws Exception { onOtherThread(() -> setRefer(code)); }
}

final class NumberFormatter {
  static String formatNumber(String number) { return "US₹" + number; }
  static String getNumInLakhOrCrore(String number) { return number + " L"; }
}

final class SoundUtil {
  static void vibrate() { note("vibrate"); }
}
