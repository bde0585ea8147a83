/*
 * Holds one message until a scene can show it, and takes it out with std::exchange as it goes to
 * the dialogs, so it appears once.
 */
#include "app/kept_message.h"

#include <utility>

#include "app/dialog_hub.h"

namespace app {
namespace {

constexpr int kShownSeconds = 3;

}  // namespace

void KeptMessage::setLastMessageToShow(const std::string& message, POPUP_TYPE kind) {
  if (message.empty()) return;
  m_lastMessageToShow = message;
  m_lastMessageType = kind;
}

void KeptMessage::showPreviousMessagesBeforeLoggedOut() {
  if (m_lastMessageToShow.empty()) return;
  m_dialogs.showMessageDialogWithTimeout(m_lastMessageType, std::exchange(m_lastMessageToShow, {}), kShownSeconds);
}

void KeptMessage::showMessageBeforeBackground() {
  // The order matters: with no message waiting, the trip to the background stays noted and counts
  // for a later message.
  if (!m_lastMessageToShow.empty() && std::exchange(m_wasInBackground, false)) showPreviousMessagesBeforeLoggedOut();
}

void KeptMessage::showLastMessage() {
  if (m_lastMessageToShow.empty()) return;
  m_dialogs.showMessageDialog(std::exchange(m_lastMessageType, POPUP_INFO), std::exchange(m_lastMessageToShow, {}));
}

}  // namespace app
