/*
 * Opens and closes two panels that the layer owns; the pointers here stay set once a panel is
 * made, so a later opening reuses it. Buttons and the back key end in slideIn or close, and close
 * goes by isShown, which turns false as soon as the slide out starts.
 */
#include "game/panels/side_panels.h"

#include "engine/director.h"
#include "game/game_play.h"
#include "game/look.h"
#include "game/panels/chat_layer.h"
#include "game/panels/in_game_settings_layer.h"
#include "ui/modal_layer.h"
#include "ui/widgets.h"

namespace SnakeLadder {

void SidePanels::setChatButton() {
  ui::addButton(m_layer, picture::kChatButton, [this] { chatButtonPressed(); },
                {.at = engine::visibleSize().point(0.935, 0.955), .z = order::kChatButton});
}

void SidePanels::setKeyBoardEventListener() {
  ui::catchKeys(m_layer, "Game Play Layer BACK", [this] { onKeyReleased(); });
}

void SidePanels::onKeyReleased() {
  // One press closes one panel at most, the chat before the settings.
  if (!close(m_chat) && !close(m_settings)) GamePlay::backButton();
}

void SidePanels::chatButtonPressed() {
  const float y = m_layer.height() / 2;
  if (!m_chat) {
    m_chat = &m_layer.add(ChatLayer::create(), {.z = order::kChat});
    m_chat->setY(y);
  }
  m_chat->slideIn(y);
}

void SidePanels::backButtonPressed() {
  if (closeChat()) return;
  if (!m_settings) {
    m_settings = &m_layer.add(InGameSettingsLayer::create(), {.z = order::kSettings});
    m_settings->setY(m_layer.height() * 0.85f);
  }
  m_settings->slideIn(m_layer.height() * 0.82f);
}

bool SidePanels::close(SidePanel* panel) {
  if (!panel || !panel->isShown()) return false;
  panel->backButton();
  return true;
}

}  // namespace SnakeLadder
