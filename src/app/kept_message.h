#pragma once

#include <string>

#include "app/popup_type.h"

namespace app {

class DialogHub;

// One message that has to outlast a change of scene. Each way of showing it also forgets it.
class KeptMessage {
 public:
  explicit KeptMessage(DialogHub& dialogs) : m_dialogs(dialogs) {}

  // An empty message changes nothing.
  void setLastMessageToShow(const std::string& message, POPUP_TYPE kind);
  const std::string& getLastMessageToShow() const { return m_lastMessageToShow; }

  // As a timed dialog; the login scene calls it as it enters.
  void showPreviousMessagesBeforeLoggedOut();
  // The same, but only once the app has been in the background.
  void showMessageBeforeBackground();
  // As a plain message.
  void showLastMessage();

  void noteTripToBackground() { m_wasInBackground = true; }

 private:
  DialogHub& m_dialogs;
  std::string m_lastMessageToShow;
  POPUP_TYPE m_lastMessageType = POPUP_INFO;
  bool m_wasInBackground = false;
};

}  // namespace app
