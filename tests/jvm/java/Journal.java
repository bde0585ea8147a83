package test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** What the test's Java classes were asked, for the native side to read back. */
public final class Journal {
  private static final List<String> lines = new ArrayList<>();

  public static synchronized void note(String method, Object... arguments) {
    for (int i = 0; i < arguments.length; i++) {
      if (arguments[i] instanceof Map) arguments[i] = new TreeMap<>((Map<?, ?>) arguments[i]);
    }
    lines.add(method + Arrays.deepToString(arguments));
  }

  static synchronized String[] take() {
    String[] taken = lines.toArray(new String[0]);
    lines.clear();
    return taken;
  }

  /** Calls back as a phone does: from another thread. */
  public static void onOtherThread(Runnable work) throws InterruptedException {
    Thread thread = new Thread(work);
    thread.setUncaughtExceptionHandler((ignored, error) -> System.out.println("WARNING: " + error));
    thread.start();
    thread.join();
  }

  static void loadLibrary(String path) { System.load(path); }

  static String[] echo(String[] texts) { return texts; }

  static int length(String text) { return text.length(); }

  static String loneSurrogate() { return "a\uD83Db"; }

  static String nothing() { return null; }

  static String fail() { throw new IllegalStateException(); }
}
