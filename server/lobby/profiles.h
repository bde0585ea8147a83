#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/world.h"

namespace server {

// What players learn about each other: contacts, vCards, cards and leaderboards. A social player's friends are the
// other social players of its circle (see Accounts::kCircleSize) and a few bots; guests have no friends. So what a
// login or a request costs grows with the size of a circle, not with the number of accounts.
class Profiles {
 public:
  Profiles(World& world, std::filesystem::path assets, std::string webAddress);

  // The player's own entry first: the client finds its seat by that entry's JID.
  void pushContacts(const Account& player);
  // Tells the player's friends whether the player is online.
  void announce(const Account& player);

  void vCard(const Request& request);
  void playerCard(const Request& request);
  void friendsLeaderboard(const Request& request);
  void globalLeaderboard(const Request& request);

 private:
  std::vector<const Account*> friendsOf(const Account& player);
  void addContact(xmpp::Element& query, const Account& contact) const;
  // The players in the order given, each with its place, and the asker at `ownPlace` if not among them.
  void replyWithRanking(const Request& request, const std::vector<const Account*>& players, std::size_t ownPlace) const;
  void getVCard(const Request& request);
  void setVCard(const Request& request);

  World& m_world;
  std::filesystem::path m_assets;
  std::string m_webAddress;
};

}  // namespace server
