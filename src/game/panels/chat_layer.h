#pragma once

#include <memory>

#include "game/panels/side_panel.h"

// The server's phrases as a list; a tap sends one to the table.
class ChatLayer : public SnakeLadder::SidePanel {
 public:
  static std::unique_ptr<ChatLayer> create() { return std::make_unique<ChatLayer>(); }
  static std::unique_ptr<ChatLayer> createLayer() { return create(); }
  ChatLayer();

 private:
  void onChatSendClicked(int phrase);
};
