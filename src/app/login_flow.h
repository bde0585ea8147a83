#pragma once

#include "session/session_types.h"

namespace app {

class CurrentTable;
class DialogHub;
class KeptMessage;
class LocalPlayer;
class SceneRouter;

// Logs in as a guest or through the social network, logs out, and logs in again when the session drops.
class LoginFlow {
 public:
  LoginFlow(LocalPlayer& player, const CurrentTable& table, DialogHub& dialogs, SceneRouter& scenes,
            KeptMessage& message)
      : m_player(player), m_table(table), m_dialogs(dialogs), m_scenes(scenes), m_message(message) {}

  // Logs in with the stored social-network account, unless the last session has just ended with an error.
  void checkForDirectFBLogin();
  void doFBLogin();
  void fbLoginDone(bool success);
  // Switches a guest to a social-network account: logs out first.
  void facebookLogin();
  // Opens the avatar chooser over the login scene.
  static void startGuestScene();
  static void doGuestLogin();

  // Forgets the stored login and ends the session.
  void doFBLogOut();
  void dologout();

  // The session's reports.
  void OnLoggedIn();
  void OnStateChange(JabberState state);
  void OnLoggedOut(XmppError error, int subCode, bool byUser);

  void reloginAttempt();
  // Does nothing more than close the rating prompt while the network is up and the session is logged in.
  void showNetworkRetryDialog();

 protected:
  ~LoginFlow() = default;

 private:
  // The rest of the app's part in a login and a logout.
  virtual void requestSessionData() = 0;
  virtual void forgetSessionData() = 0;

  void showSceneAfterLogin();
  void onSessionError(XmppError error, int subCode);
  void retry();
  void giveUp();

  LocalPlayer& m_player;
  const CurrentTable& m_table;
  DialogHub& m_dialogs;
  SceneRouter& m_scenes;
  KeptMessage& m_message;
  int m_reloginAttempts = 0;
  bool m_socialLoginPending = false;
  bool m_skipDirectLogin = false;
};

}  // namespace app
