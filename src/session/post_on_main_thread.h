#pragma once

#include <utility>

#include "engine/game_thread.h"

// The one way from the XMPP thread to the game thread.
class PostOnMainThread {
 public:
  // Calls the function with copies of the arguments on the game thread, in the order posted. An empty function posts
  // nothing.
  template <class Function, class... Arguments>
  static void PostToMain(Function function, Arguments... arguments) {
    if constexpr (requires { function = nullptr; }) {  // NOLINT(bugprone-assignment-in-if-condition): never run
      if (!function) return;
    }
    engine::postToGameThread([function = std::move(function), ... arguments = std::move(arguments)]() mutable {
      function(std::move(arguments)...);
    });
  }
};
