#pragma once

#include <string>
#include <vector>

struct CPPFriendsList;
struct FriendInfo;

namespace app {

class Avatars;
class LocalPlayer;

// Turns the server's friend list into friend records, the local player's own among them.
class Friends {
 public:
  Friends(LocalPlayer& player, Avatars& avatars) : m_player(player), m_avatars(avatars) {}

  void UpdateFriendsList(const CPPFriendsList& list);

  // Invites social-network friends to the app.
  static void inviteFriends(const std::string& message, const std::vector<std::string>& socialIds);
  // The game server keeps no list of those invited, so it is told nothing.
  static void sendInviteList(const std::vector<std::string>& /*socialIds*/) {}

 private:
  void adoptOwnEntry(const FriendInfo& entry);
  void adoptSocialEntry(const FriendInfo& entry, const std::string& socialId);
  void adoptGuestEntry(const FriendInfo& entry);

  LocalPlayer& m_player;
  Avatars& m_avatars;
};

}  // namespace app
