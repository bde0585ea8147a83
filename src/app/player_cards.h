#pragma once

#include <string>

struct VynPlayerStruct;

namespace app {

class CurrentTable;
class DialogHub;
class LocalPlayer;
class OverlayHost;

// A player's profile card: a screen opens it empty, then asks for its data.
class PlayerCards {
 public:
  PlayerCards(const LocalPlayer& player, const CurrentTable& table, DialogHub& dialogs, OverlayHost& overlays)
      : m_player(player), m_table(table), m_dialogs(dialogs), m_overlays(overlays) {}

  // "home" is the local player; any other text means someone else.
  void showInfoDialog(const std::string& source);
  static void getMyPlayerInfo();
  // Asks the current table.
  static void getPlayerInfo(const std::string& playerId);

  void OnGetPlayerInfoSuccess(const VynPlayerStruct& card);
  // The card keeps its placeholders.
  static void OnGetPlayerInfoError(const std::string& /*error*/, const std::string& /*player*/) {}
  void updatePlayerInfoDialogForPlayerInfo(const VynPlayerStruct& card);

 private:
  const LocalPlayer& m_player;
  const CurrentTable& m_table;
  DialogHub& m_dialogs;
  OverlayHost& m_overlays;
};

}  // namespace app
