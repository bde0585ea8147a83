#pragma once

#include "game/panels/side_panel.h"

namespace SnakeLadder {

// The chat and the settings panel, each made when it is first opened, and the keys and buttons that lead to them.
class SidePanels {
 public:
  explicit SidePanels(engine::Node& layer) : m_layer(layer) {}

  void setChatButton();
  // The back key closes what is open, and otherwise asks whether to quit.
  void setKeyBoardEventListener();

  void chatButtonPressed();
  // The strip's back button: closes the chat, or else opens the settings.
  void backButtonPressed();
  // Whether it was open.
  bool closeChat() { return close(m_chat); }

 private:
  static bool close(SidePanel* panel);
  void onKeyReleased();

  engine::Node& m_layer;
  SidePanel* m_chat = nullptr;
  SidePanel* m_settings = nullptr;
};

}  // namespace SnakeLadder
