#pragma once

#include <atomic>

#include "session/session_types.h"

// What the game thread and the XMPP thread both read and write.
struct SessionStatus {
  std::atomic<JabberState> state = JabberState::None;
  // An XMPP thread exists and is not being torn down.
  std::atomic<bool> active = false;
  // The player asked for the close, so the server's address is not to blame for it.
  std::atomic<bool> manualLogout = false;
  // Goes out with `SignalLoggedOut`.
  std::atomic<bool> reportedLogout = true;
};
