#pragma once

// Work that has to wait for a scene that is not there yet.

#include <functional>

namespace app {

// Dispatched by the main menu, the game scene and the daily bonus as they enter the stage.
inline constexpr char kSceneCreated[] = "SCENECREATED";
// Dispatched by the waiting room as it enters the stage.
inline constexpr char kWaitingRoomCreated[] = "GAMESCENEWITHSESSIONLAYERCREATED";

// Runs the work when the event next comes, unless other work has waited for it longer: the first drops the rest.
void onceOn(const char* event, std::function<void()> work);
// Waits for the next scene, and runs the work only if that is the main menu.
void onceOnMainMenu(std::function<void()> work);

}  // namespace app
