/*
 * Keeps the listeners in a map by rising id, so walking it follows the order of adding.
 */
#include "engine/events.h"

#include <map>

namespace engine::events {
namespace {

struct Entry {
  std::string name;
  Listener listener;
};

std::map<ListenerId, Entry> entries;
ListenerId lastId = 0;

}  // namespace

ListenerId addListener(std::string name, Listener listener) {
  entries.emplace(++lastId, Entry{std::move(name), std::move(listener)});
  return lastId;
}

void removeListener(ListenerId id) { entries.erase(id); }

void removeListeners(std::string_view name) {
  std::erase_if(entries, [name](const auto& entry) { return entry.second.name == name; });
}

void removeAllListeners() { entries.clear(); }

void dispatch(std::string_view name, Node* sender) {
  // Higher ids were added during this dispatch and are passed over.
  const ListenerId newest = lastId;
  for (auto next = entries.begin(); next != entries.end() && next->first <= newest;) {
    const auto [id, entry] = *next;  // a copy: the listener may remove itself
    if (entry.name == name) entry.listener(sender);
    // Searches by id, since the listener may have erased any entry: if 1 removes itself and 2, the
    // walk goes on at 3.
    next = entries.upper_bound(id);
  }
}

}  // namespace engine::events
