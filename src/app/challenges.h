#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VYN_Tasks {
struct FriendChallengeReplyStruct;
struct GameChallengeStruct;
}  // namespace VYN_Tasks

namespace app {

class CurrentTable;
class DialogHub;
class OverlayHost;
class SceneRouter;
class Shop;

// Invitations to private tables, sent and received.
class Challenges {
 public:
  using FriendIds = std::vector<std::string>;

  Challenges(const CurrentTable& table, DialogHub& dialogs, SceneRouter& scenes, OverlayHost& overlays, Shop& shop)
      : m_table(table), m_dialogs(dialogs), m_scenes(scenes), m_overlays(overlays), m_shop(shop) {}

  // The friends whom the table picker is about to invite; null when it is to join a public table.
  const FriendIds* getChallengeToFriends() const { return m_challengeToFriends ? &*m_challengeToFriends : nullptr; }
  void setChallengeToFriends(FriendIds ids) { m_challengeToFriends = std::move(ids); }
  // A choice of nobody stays.
  void setEmptyChallengeToFriends();
  // Creates a private table for the chosen friends, and forgets them.
  void sendPartyChallenge(const std::string& tableCost);

  // Fetches the invitations that arrived while the player was away.
  void askForGameRequests();
  void onGameChallengeReceived(const VYN_Tasks::GameChallengeStruct& invitation);
  void replyGameChallange(const std::string& tableJid, bool accept, const std::string& sender,
                          const std::string& source);

 private:
  void acceptChallenge(const std::string& tableJid, const std::string& sender);
  void leaveGameForChallenge(const std::string& tableJid, const std::string& sender);
  void onAcceptFailed(const VYN_Tasks::FriendChallengeReplyStruct& reply);
  void offerChips();

  const CurrentTable& m_table;
  DialogHub& m_dialogs;
  SceneRouter& m_scenes;
  OverlayHost& m_overlays;
  Shop& m_shop;
  std::optional<FriendIds> m_challengeToFriends;
};

}  // namespace app
