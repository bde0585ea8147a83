#pragma once

#include <string>

namespace VYN_Tasks {

// The table's answer to a rejoin.
struct JoinActiveTableInfo {
  std::string tableJid;
  std::string choice;
  std::string error{};
};

}  // namespace VYN_Tasks

namespace app {

class CurrentTable;
class DialogHub;
class SceneRouter;

// After a login, finds the way back to a table at which the player still sits. The table then pushes its snapshot.
class Rejoin {
 public:
  Rejoin(const CurrentTable& table, DialogHub& dialogs, SceneRouter& scenes)
      : m_table(table), m_dialogs(dialogs), m_scenes(scenes) {}

  void askForActiveTable();
  // An empty JID means that the player sits nowhere.
  void OnAskForActiveTableSuccess(const std::string& tableJid);
  static void OnAskForActiveTableError(const std::string& /*error*/) {}
  void OnJoinActiveTableSuccess(const VYN_Tasks::JoinActiveTableInfo& answer);
  void OnJoinActiveTableError(const std::string& tableJid, const std::string& error);
  void resetRejoinAttempts() { m_rejoinAttempts = 0; }

 private:
  const CurrentTable& m_table;
  DialogHub& m_dialogs;
  SceneRouter& m_scenes;
  int m_rejoinAttempts = 0;
};

}  // namespace app
