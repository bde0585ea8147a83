#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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
// They are kept in a file of all of them and a journal of later changes. A save appends what changed of the accounts
// since they were last written to the journal and flushes it to the disk, so that its cost does not grow with the
// number of accounts nor with what stayed the same, and a change outlives a crash once save() has returned. Now and
// then the journal is folded into the file. A save that fails for want of memory throws std::bad_alloc and writes
// nothing.
class Accounts {
 public:
  static constexpr Coins kStartingCoins = 10'000;
  // Social players are friends in circles of this many, the first to come in the first circle, and so on.
  static constexpr std::size_t kCircleSize = 20;
  // The journal is folded into the file once it holds this many entries, or as many as there are accounts if that is
  // more, so that folding costs a save no more than a few entries' worth, however many accounts there are.
  static constexpr std::size_t kJournalEntriesBeforeFolding = 1024;

  // Reads the folder's accounts file and journal, if there are any; throws std::runtime_error rather than replace
  // what it cannot read. With an empty folder name nothing is kept.
  explicit Accounts(const std::filesystem::path& folder = {});
  ~Accounts();
  Accounts(const Accounts&) = delete;
  Accounts& operator=(const Accounts&) = delete;

  Account* find(std::string_view jid);
  Account& at(const std::string& jid) { return m_accounts.at(jid); }
  Account& add(const std::string& jid, std::string name);
  // In the order of their JIDs.
  std::vector<Account*> all();
  // In the order in which they were added, those in the files first.
  std::span<Account* const> inOrderOfAdding() const { return m_added; }
  std::size_t size() const { return m_accounts.size(); }
  // The bots alone, in the order of their JIDs.
  const std::map<std::string, Account*, std::less<>>& bots() const { return m_bots; }

  // The first login creates the account; later ones must bring the same password. Null when refused.
  Account* logIn(const std::string& jid, const std::string& password);

  // Every account, and the social ones alone, in the order of the leaderboards by the coins that each had when it was
  // last added, saved or placed.
  const Ranking& everyone() const { return m_everyone; }
  const Ranking& social() const { return m_social; }
  // Places the account in the rankings by its coins now; saving does that too.
  void place(const Account& account);
  // The social players of the account's circle, itself included, in the order in which they came; none for others.
  std::span<const Account* const> circleOf(const Account& account) const;

  void save(const Account& account);
  void save(std::span<Account* const> accounts);
  // Writes every account into the file and starts the journal afresh.
  void fold();
  // How many times a save has gone to the disk, each with a flush, and how many bytes the saves have written in all.
  std::uint64_t flushes() const { return m_flushes; }
  std::uint64_t savedBytes() const { return m_savedBytes; }

 private:
  static constexpr std::size_t kStoredFields = 25;
  // What each stored field of an account held when it was last written: the number, or a digest of the text.
  using Written = std::array<std::size_t, kStoredFields>;

  void load();
  void replay();
  void joinCircle(Account& account);
  // The account's entry in the journal: its JID and what changed since it was last written. Empty if nothing did.
  std::string entryOf(const Account& account, Written& now) const;
  // Appends the entries of the accounts that changed, and then remembers what they hold.
  void writeEntries(std::span<const Account* const> accounts);
  bool appendToJournal(std::string_view entries);
  void foldIfDue();

  std::filesystem::path m_file;
  std::filesystem::path m_journal;
  int m_journalFile = -1;
  std::size_t m_journalEntries = 0;
  std::map<std::string, Account, std::less<>> m_accounts;
  std::vector<Account*> m_added;
  Ranking m_everyone;
  Ranking m_social;
  std::unordered_map<const Account*, Written> m_written;
  std::map<std::int64_t, std::vector<const Account*>> m_circles;
  std::map<std::string, Account*, std::less<>> m_bots;
  std::uint64_t m_flushes = 0;
  std::uint64_t m_savedBytes = 0;
};

}  // namespace server
