#pragma once

namespace app {

class CurrentTable;
class DialogHub;

// Changes the running scene. Each change takes effect later in the frame.
class SceneRouter {
 public:
  SceneRouter(DialogHub& dialogs, CurrentTable& table) : m_dialogs(dialogs), m_table(table) {}

  static void showSplash();
  // Both drop the table model. A main menu that is running stays, unless it is about to be replaced.
  void showLoginScene();
  void showMainScene();

  // Asks whether to quit the app.
  void onBackbuttonForGameExit();

  // While the splash is showing, a change of network starts no login.
  void setSplashStatus(bool showing) { m_splashShowing = showing; }
  bool getSplashStatus() const { return m_splashShowing; }
  void setShowingPageView(bool showing) { m_pageViewShowing = showing; }
  bool getPageViewStatus() const { return m_pageViewShowing; }

 private:
  DialogHub& m_dialogs;
  CurrentTable& m_table;
  bool m_splashShowing = false;
  bool m_pageViewShowing = false;
};

}  // namespace app
