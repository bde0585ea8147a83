#include "server/accounts.h"

#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "base/text.h"

namespace server {
namespace {

constexpr const char* kFileName = "accounts.json";
constexpr const char* kJournalName = "accounts.journal";

// The one list of what is stored, for reading and for writing.
void forEachField(auto& account, auto visit) {
  visit("jid", account.jid);
  visit("name", account.name);
  visit("salt", account.salt);
  visit("password_hash", account.passwordHash);
  visit("photo", account.photo);
  visit("coins", account.coins);
  visit("xp", account.career.xp);
  visit("classic_games", account.career.classicGames);
  visit("endless_rounds", account.career.endlessRounds);
  visit("wins", account.career.wins);
  visit("pots_won", account.career.potsWon);
  visit("bets", account.career.bets);
  visit("bets_won", account.career.betsWon);
  visit("jackpots", account.career.jackpots);
  visit("ladders", account.career.ladders);
  visit("goti_peetnas", account.career.gotiPeetnas);
  visit("logins", account.career.logins);
  visit("last_bonus_day", account.lastBonusDay);
  visit("bonus_streak", account.bonusStreak);
  visit("announced", account.announced);
  visit("claimed", account.claimed);
  visit("shared", account.shared);
  visit("coupons", account.coupons);
  visit("receipts", account.receipts);
}

void write(auto& out, std::int64_t number) { out.Int64(number); }

void write(auto& out, const std::string& text) {
  out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(auto& out, const std::set<std::string>& texts) {
  out.StartArray();
  for (const std::string& text : texts) write(out, text);
  out.EndArray();
}

void write(auto& out, const Account& account) {
  out.StartObject();
  forEachField(account, [&](const char* key, const auto& field) {
    out.Key(key);
    write(out, field);
  });
  out.EndObject();
}

// A journal entry: the account on one line, as JSON escapes every line break inside a text.
std::string entryOf(const Account& account) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> out(text);
  write(out, account);
  return std::string(text.GetString(), text.GetSize()) + '\n';
}

bool read(const rapidjson::Value& value, std::int64_t& number) {
  if (!value.IsInt64() || value.GetInt64() < 0) return false;
  number = value.GetInt64();
  return true;
}

bool read(const rapidjson::Value& value, std::string& text) {
  if (!value.IsString()) return false;
  text.assign(value.GetString(), value.GetStringLength());
  return true;
}

bool read(const rapidjson::Value& value, std::set<std::string>& texts) {
  if (!value.IsArray()) return false;
  for (const rapidjson::Value& item : value.GetArray()) {
    std::string text;
    if (!read(item, text)) return false;
    texts.insert(std::move(text));
  }
  return true;
}

// Fills in what the value holds of an account, or returns false.
bool read(const rapidjson::Value& entry, Account& account) {
  if (!entry.IsObject() || !entry.HasMember("jid")) return false;
  bool sound = true;
  forEachField(account, [&](const char* key, auto& field) {
    sound = sound && (!entry.HasMember(key) || read(entry[key], field));
  });
  return sound;
}

// Such as "Guest 4f2a", until the player sets a vCard.
std::string firstName(const Account& account) {
  constexpr std::size_t kTagLength = 4;
  return (account.isSocial() ? "Player " : "Guest ") + digestOf(account.jid).substr(0, kTagLength);
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  m_file = folder / kFileName;
  m_journal = folder / kJournalName;
  if (std::filesystem::exists(m_file)) load();
  if (std::filesystem::exists(m_journal)) replay();
  for (auto& [jid, account] : m_accounts) {
    m_added.push_back(&account);
    place(account);
  }
  // Starts with one file that holds everything, and the journal open.
  fold();
}

Accounts::~Accounts() {
  if (m_journalFile >= 0) close(m_journalFile);
}

Account* Accounts::find(std::string_view jid) {
  const auto found = m_accounts.find(jid);
  return found == m_accounts.end() ? nullptr : &found->second;
}

Account& Accounts::add(const std::string& jid, std::string name) {
  const auto [entry, isNew] = m_accounts.try_emplace(jid);
  Account& account = entry->second = {.jid = jid, .name = std::move(name), .coins = kStartingCoins};
  if (isNew) m_added.push_back(&account);
  place(account);
  return account;
}

void Accounts::place(const Account& account) {
  m_everyone.place(account);
  if (account.isSocial()) m_social.place(account);
}

std::vector<Account*> Accounts::all() {
  std::vector<Account*> accounts;
  accounts.reserve(m_accounts.size());
  for (auto& [jid, account] : m_accounts) accounts.push_back(&account);
  return accounts;
}

Account* Accounts::logIn(const std::string& jid, const std::string& password) {
  Account* account = find(jid);
  if (account && !account->hasPassword(password)) return nullptr;
  if (!account) {
    account = &add(jid, {});
    account->name = firstName(*account);
    account->setPassword(password);
  }
  ++account->career.logins;
  save(*account);
  return account;
}

void Accounts::save(const Account& account) {
  place(account);
  if (!m_file.empty()) appendToJournal(entryOf(account), 1);
}

void Accounts::save(std::span<Account* const> accounts) {
  for (const Account* account : accounts) place(*account);
  if (m_file.empty() || accounts.empty()) return;
  std::string entries;
  for (const Account* account : accounts) entries += entryOf(*account);
  appendToJournal(entries, accounts.size());
}

// One write and one flush for the lot. A crash in the middle leaves a last line cut short, which loading passes over.
void Accounts::appendToJournal(std::string_view entries, std::size_t count) {
  ++m_flushes;
  bool written = m_journalFile >= 0;
  while (written && !entries.empty()) {
    const ssize_t taken = ::write(m_journalFile, entries.data(), entries.size());
    if (taken < 0 && errno == EINTR) continue;
    written = taken > 0;
    if (written) entries.remove_prefix(static_cast<std::size_t>(taken));
  }
  if (!written || fdatasync(m_journalFile) != 0) {
    std::cerr << "practice server: cannot write " << m_journal << '\n';
    return;
  }
  m_journalEntries += count;
  if (m_journalEntries >= std::max(kJournalEntriesBeforeFolding, m_accounts.size())) fold();
}

// The file is replaced whole before the journal is emptied, so a crash in between only leaves entries that say again
// what the file says.
void Accounts::fold() {
  if (m_file.empty()) return;
  rapidjson::StringBuffer text;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> out(text);
  out.StartArray();
  for (const auto& [jid, account] : m_accounts) write(out, account);
  out.EndArray();
  if (!base::writeFileAtomically(m_file, {text.GetString(), text.GetSize()}, base::FileAccess::kOwnerOnly)) {
    std::cerr << "practice server: cannot write " << m_file << '\n';
    return;
  }
  if (m_journalFile < 0) {
    m_journalFile = open(m_journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (m_journalFile < 0) std::cerr << "practice server: cannot write " << m_journal << '\n';
  }
  if (m_journalFile >= 0 && ftruncate(m_journalFile, 0) == 0) m_journalEntries = 0;
}

void Accounts::load() {
  const auto expect = [&](bool sound) {
    if (!sound) throw std::runtime_error("cannot read the accounts in " + m_file.string());
  };
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(base::readFile(m_file).value_or("").c_str());
  expect(!document.HasParseError() && document.IsArray());
  for (const rapidjson::Value& entry : document.GetArray()) {
    Account account;
    expect(read(entry, account));
    m_accounts[account.jid] = std::move(account);
  }
}

// Each entry holds the whole of an account, so the last one for a JID is its state.
void Accounts::replay() {
  const std::string text = base::readFile(m_journal).value_or("");
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
    rapidjson::Document document;
    document.Parse(text.data() + start, end - start);
    Account account;
    if (document.HasParseError() || !read(document, account)) {
      throw std::runtime_error("cannot read the accounts in " + m_journal.string());
    }
    m_accounts[account.jid] = std::move(account);
  }
}

}  // namespace server
