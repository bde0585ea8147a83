#pragma once

#include "engine/table_view.h"
#include "ui/widgets.h"

// The pictures and movements that several of the lobby's screens use.
namespace screens {

inline constexpr engine::Color kAmber{255, 188, 0};

namespace picture {
inline constexpr const char* kTextBox = "avatar_screen/VynLorba_avatar_selectyouravatar_name_placeholder_typebox.png";
inline constexpr const char* kPickShade = "avatar_screen/Vyn_avatar_overlay.png";
inline constexpr const char* kPickTick = "invite_screen/VynLorba_invitechallenge_tick.png";
inline constexpr const char* kStoreRow = "Shop_Screen/VynLorba_store_content_placeholder.png";
}  // namespace picture

// How an avatar sits in `ui::picture::kAvatarFrame`.
inline constexpr int kAvatarRadius = 51;
inline constexpr float kAvatarFit = 135;

// An amount that came as text, with grouped digits or in lakhs and crores.
std::string fullChips(std::string_view amount);
std::string shortChips(std::string_view amount);

// Where the game's sign stands on the splash and the login scene.
engine::Vec2 loginTitlePosition();

// The dot in the lower right of an avatar's frame, green if that friend is online.
void addOnlineBadge(engine::Node& frame, const std::string& jid);

// A button that waits this far beside its place comes in with `slideIn`: to the right for 1, to the left for -1.
inline constexpr float kSlideDistance = 800;
engine::Action slideIn(float direction);

// A list's part of a screen's entrance: it runs to its end in 2 s, and is reloaded `reloadAfter` from now.
void runListToItsEnd(engine::TableView& list, engine::Seconds reloadAfter);

// The entrance of a screen with a list: it drops in from above while the list runs to its end, and is then reloaded.
void dropInWithList(engine::Node& screen, engine::TableView& list, engine::Seconds reloadAfter);

}  // namespace screens
