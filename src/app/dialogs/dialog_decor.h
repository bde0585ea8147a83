#pragma once

// The fixed pictures and texts of the dialogs that are more than a message.

#include <string>

#include "engine/node.h"

namespace app::dialogs {

// Gives the ring, which is not turning yet.
engine::Node& addLoadingRing(engine::Node& screen);

void addRateUsHeader(engine::Node& panel);
void addRewardPictures(engine::Node& panel);
void addLogo(engine::Node& panel);
// The pictures; they also give the panel its size.
void addAboutBox(engine::Node& panel);
// The company, the version and the account, which the about box shows in place of a message.
void addAboutTexts(engine::Node& panel);
// "OOPS !" and the chips that the player has.
void addChipsShortage(engine::Node& panel, const std::string& money);

}  // namespace app::dialogs
