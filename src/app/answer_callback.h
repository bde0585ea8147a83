#pragma once

#include <functional>

namespace app {

// Hears the player's answer to a dialog or a toast: true for the positive button.
using AnswerCallback = std::function<void(bool positive)>;

}  // namespace app
