#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

// Custom events by name; for the game thread. A dispatch is synchronous and goes to the listeners in the order of
// adding. One that is removed meanwhile is not called, nor is one that is added.
namespace engine::events {

using ListenerId = unsigned;
using Listener = std::function<void(Node* sender)>;

ListenerId addListener(std::string name, Listener listener);
void removeListener(ListenerId id);
void removeListeners(std::string_view name);
void removeAllListeners();
void dispatch(std::string_view name, Node* sender = nullptr);

}  // namespace engine::events
