#pragma once

// What the classic and the endless result screen both do.
namespace betting {

// Logs the installation's first result screen, whichever the mode.
void reportFirstResult();
// With the button sound. The caller then shows another scene.
void leaveTable();
void leaveToMainMenu();

}  // namespace betting
