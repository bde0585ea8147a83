package com.zelvo.installreferernotifier;

import static test.Journal.note;

final class InstallReferrerNotifier {
  static void notifyInstall(String source, String unused, String version) { note("notifyInstall", source, version); }

  static void notifyLogin(
      String source, String user, String token, String kind, String unused, String version, String referral) {
    note("notifyLogin", user, kind, referral);
  }
}
