#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/account.h"
#include "server/ranking.h"

namespace server {

// Every account, the bots' included. None is ever removed, so references to them stay valid.
//
// They are kept in an SQLite database in the folder, one row an account, its picture apart and read only when asked,
// so that neither memory nor a start grows with the pictures. A start reads the other fields of every account, as the
// rankings, the circles and the invite codes need each of them. A save writes the accounts that changed in one
// transaction, synced to the disk before it returns, so that a change outlives a crash, a kill or a power cut once
// save() has returned true. A save that the disk refuses, as when it is full or another program holds the database,
// is tried again for a few seconds; if it still fails, save() returns false and the accounts that it was given are put
// back as they were last written, so that memory never holds what the disk does not. A save that fails for want of
// memory throws std::bad_alloc and writes nothing.
//
// One folder serves one server: the accounts hold a lock on it for their whole life, taken before anything is read.
//
// A folder that holds the files of an older server, a file of all accounts and a journal of later changes, is taken
// in at the first start and those files are kept as they were; the database records that the taking in finished.
class Accounts {
 public:
  static constexpr Coins kStartingCoins = 10'000;
  // Social players are friends in circles of this many, the first to come in the first circle, and so on.
  static constexpr std::size_t kCircleSize = 20;
  static constexpr const char* kDatabaseName = "accounts.db";
  static constexpr const char* kLockName = "accounts.lock";
  // How long a save is tried before it is given up.
  static constexpr std::chrono::seconds kSaveDeadline{3};

  // Opens the folder's database, or makes it from the older files if there are any; throws std::runtime_error rather
  // than replace what it cannot read, or when another holds the folder. With an empty folder name nothing is kept.
  explicit Accounts(const std::filesystem::path& folder = {});
  ~Accounts();
  Accounts(const Accounts&) = delete;
  Accounts& operator=(const Accounts&) = delete;

  Account* find(std::string_view jid);
  Account& at(const std::string& jid) { return m_accounts.at(jid); }
  Account& add(const std::string& jid, std::string name);
  // In the order of their JIDs.
  std::vector<Account*> all();
  // In the order in which they were added, those in the database first.
  std::span<Account* const> inOrderOfAdding() const { return m_added; }
  std::size_t size() const { return m_accounts.size(); }
  // The bots alone, in the order of their JIDs.
  const std::map<std::string, Account*, std::less<>>& bots() const { return m_bots; }

  // What a login comes to: the account, or none when it is refused, for its password or because what it changed could
  // not be saved.
  struct Login {
    Account* account = nullptr;
    bool wrongPassword = false;
  };
  // The first login creates the account; later ones must bring the same password.
  Login logIn(const std::string& jid, const std::string& password);

  // Every account, and the social ones alone, in the order of the leaderboards by the coins that each had when it was
  // last added, saved or placed.
  const Ranking& everyone() const { return m_everyone; }
  const Ranking& social() const { return m_social; }
  // Places the account in the rankings by its coins now; saving does that too.
  void place(const Account& account);
  // The social players of the account's circle, itself included, in the order in which they came; none for others.
  std::span<const Account* const> circleOf(const Account& account) const;

  // False when the disk did not take the change; the accounts are then as they were last written, but for their table.
  bool save(Account& account);
  bool save(std::span<Account* const> accounts);
  // Saves the account with a new picture, in its bytes.
  bool save(Account& account, std::string_view picture);
  // The account's picture, in its bytes; empty if it has none.
  std::string pictureOf(const Account& account);
  // Saves every account that changed since it was last written, and moves the database's log into its file.
  void saveAll();

  // How many times a save has gone to the disk, each with a sync, and how many bytes the saves have written in all.
  std::uint64_t flushes() const { return m_flushes; }
  std::uint64_t savedBytes() const { return m_savedBytes; }
  // The longest time that one save has taken.
  std::chrono::nanoseconds longestSave() const { return m_longestSave; }
  // How the database is kept, as its connection reports it: "synchronous" and "journal_mode", for instance.
  std::string setting(std::string_view pragma);

  static constexpr std::size_t kStoredFields = 24;
  // What each stored field of an account held when it was last written: the number, or a digest of the text.
  using Written = std::array<std::size_t, kStoredFields>;

 private:
  void open(const std::filesystem::path& folder);
  void load();
  void lock(const std::filesystem::path& folder);
  void joinCircle(Account& account);
  std::int64_t nextCircle() const;
  // Writes the accounts that changed, and the picture if there is one, in one transaction, trying again until the
  // deadline; false if it could not.
  bool write(std::span<Account* const> accounts, const std::string_view* picture = nullptr);
  // Places the accounts in the rankings and writes them; if the disk refuses, puts them back as it holds them.
  bool keep(std::span<Account* const> accounts, const std::string_view* picture = nullptr);
  // Puts the accounts back as the database holds them.
  void undo(std::span<Account* const> accounts);
  // Writes the fields of the mask's bits, all of them as a new row; returns the bytes that it wrote.
  std::size_t writeFields(const Account& account, std::uint32_t fields);

  std::filesystem::path m_file;
  struct Lock;
  std::unique_ptr<Lock> m_lock;
  struct Store;
  std::unique_ptr<Store> m_store;
  std::map<std::string, Account, std::less<>> m_accounts;
  std::vector<Account*> m_added;
  Ranking m_everyone;
  Ranking m_social;
  // Of each account in the database, as it was last written.
  std::unordered_map<const Account*, Written> m_written;
  std::map<std::int64_t, std::vector<const Account*>> m_circles;
  std::map<std::string, Account*, std::less<>> m_bots;
  std::uint64_t m_flushes = 0;
  std::uint64_t m_savedBytes = 0;
  std::chrono::nanoseconds m_longestSave{0};
};

}  // namespace server
