#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/account.h"

namespace server {

// Every account, the bots' included. None is ever removed, so references to them stay valid.
class Accounts {
 public:
  static constexpr Coins kStartingCoins = 10'000;

  // Reads the folder's accounts file, if there is one; throws std::runtime_error rather than replace one that it cannot
  // read. With an empty folder name nothing is kept.
  explicit Accounts(const std::filesystem::path& folder = {});

  Account* find(std::string_view jid);
  Account& at(const std::string& jid) { return m_accounts.at(jid); }
  Account& add(const std::string& jid, std::string name);
  // In the order of their JIDs.
  std::vector<Account*> all();

  // The first login creates the account; later ones must bring the same password. Null when refused.
  Account* logIn(const std::string& jid, const std::string& password);

  void save() const;

 private:
  void load();

  std::filesystem::path m_file;
  std::map<std::string, Account, std::less<>> m_accounts;
};

}  // namespace server
