#pragma once

// What the classic and the endless result screen both do.
namespace betting {

// A result fills the screen, title and home button at its top included: the toasts that come meanwhile wait for the
// screen that follows.
void holdToasts();
void releaseToasts();

// Logs the installation's first result screen, whichever the mode.
void reportFirstResult();
// With the button sound. The caller then shows another scene.
void leaveTable();
void leaveToMainMenu();

}  // namespace betting
