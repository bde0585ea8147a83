package com.zelvo.Profiler;

import static test.Journal.note;
import static test.Journal.onOtherThread;

final class ProfilerHelper {
  static native void cpuUsageCallback(String percent);
  static native void memUsageCallback(String used, String total);
  static native void nwSentCallback(String first, String second);
  static native void nwRcvdCallback(String first, String second);

  static void startProfiler() throws Exception {
    onOtherThread(() -> {
      cpuUsageCallback(null);
      cpuUsageCallback("12.5");
      memUsageCallback("many", "0");
      memUsageCallback("1536", "1048576");
      nwSentCallback("1", "2");
      nwRcvdCallback("3", "4");
    });
  }

  static void stopProfiler() { note("stopProfiler"); }
  static void setInitNw() { note("setInitNw"); }
}

final class Profiler {
  static void compressImg(String path) { note("compressImg", path); }
  static void setFilePath(String folder) { note("setFilePath", folder); }
  static void takeScreenshot(String path, String recipient) { note("takeScreenshot", path, recipient); }
}
