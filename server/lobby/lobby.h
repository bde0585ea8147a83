#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/lobby/profiles.h"
#include "server/tables/hall.h"
#include "server/world.h"

namespace server {

// The game service: greets players and answers their requests, or hands them to the tables.
class Lobby {
 public:
  Lobby(World& world, Hall& hall, std::filesystem::path assets, const std::string& webAddress);
  ~Lobby();

  void onLogin(Account& player);
  void onLogout(const Account& player);
  // Throws a Refusal for a request that nobody serves.
  void handle(const Request& request);

 private:
  bool handleOwn(const Request& request);
  void onMainMenu(Account& player);
  // Adds the coins to each and saves them, or throws a Refusal with every change of theirs undone.
  void credit(std::span<Account* const> players, Coins amount);
  // Tells the player, and the player's table, of the wallet.
  void showWallet(Account& player, std::string_view message = {});
  // The other account whose invite code this is, or null.
  Account* inviterOf(const Account& player, const std::string& code);

  void ping(const Request& request);
  void phrases(const Request& request);
  void configuration(const Request& request);
  void invitations(const Request& request);
  void achievements(const Request& request);
  void claim(const Request& request);
  void share(const Request& request);
  void coupon(const Request& request);
  void products(const Request& request);
  void payment(const Request& request);

  World& m_world;
  Hall& m_hall;
  std::string m_webAddress;
  Profiles m_profiles;
  std::unordered_multimap<std::string, Account*> m_inviteCodes;
  std::size_t m_accountsWithCodes = 0;  // The first so many accounts added.
};

}  // namespace server
