/*
 * Turns one contacts push into a batch, keeping every field as text, money included.
 */
#include "session/friends_info_task.h"

FriendInfoStrct FriendsInfoTask::ExtractFromPacket(const xmpp::Element& iq) {
  const xmpp::Element* query = iq.child(ChildName());
  // A packet without the query gives an empty batch whose end flag is false, so it does not pass
  // for the last.
  if (!query) return {};

  FriendInfoStrct batch{.end = query->child("end") != nullptr};
  for (const xmpp::Element* entry : query->children("friend")) {
    batch.friends.push_back({
        .name = entry->childText("name"),
        .fb_id = entry->childText("fb_id"),
        .jabber_id = entry->childText("jabber_id"),
        .vcard = entry->childText("vcard"),
        .status = entry->childText("status"),
        .money = entry->childText("money"),
        .noVcard = !entry->child("vcard"),
    });
  }
  return batch;
}
