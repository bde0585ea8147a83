#include "server/accounts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "base/text.h"
#include "server/json.h"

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
  visit("circle", account.circle);
}

std::size_t fingerprint(std::int64_t number) { return static_cast<std::size_t>(number); }

std::size_t fingerprint(const std::string& text) { return std::hash<std::string>()(text); }

std::size_t fingerprint(const std::set<std::string>& texts) {
  constexpr std::size_t kMix = 0x9e3779b97f4a7c15;
  std::size_t digest = texts.size();
  for (const std::string& text : texts) digest = (digest ^ fingerprint(text)) * kMix;
  return digest;
}

std::size_t storedFields() {
  const Account none;
  std::size_t count = 0;
  forEachField(none, [&](const char*, const auto&) { ++count; });
  return count;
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

bool read(const json::Value& value, std::int64_t& number) {
  if (!value.IsInt64() || value.GetInt64() < 0) return false;
  number = value.GetInt64();
  return true;
}

bool read(const json::Value& value, std::string& text) {
  if (!value.IsString()) return false;
  text.assign(value.GetString(), value.GetStringLength());
  return true;
}

bool read(const json::Value& value, std::set<std::string>& texts) {
  if (!value.IsArray()) return false;
  texts.clear();
  for (const json::Value& item : value.GetArray()) {
    std::string text;
    if (!read(item, text)) return false;
    texts.insert(std::move(text));
  }
  return true;
}

// Fills in what the value holds of an account, or returns false.
bool read(const json::Value& entry, Account& account) {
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
  if (storedFields() != kStoredFields) throw std::logic_error("the accounts store another number of fields");
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  m_file = folder / kFileName;
  m_journal = folder / kJournalName;
  if (std::filesystem::exists(m_file)) load();
  if (std::filesystem::exists(m_journal)) replay();
  for (auto& [jid, account] : m_accounts) {
    m_added.push_back(&account);
    if (account.isBot()) m_bots.emplace(jid, &account);
    place(account);
    if (!account.isSocial()) account.circle = 0;
    if (account.circle > 0) joinCircle(account);
  }
  // Those that the files knew before there were circles come last, in the order of their JIDs.
  for (Account* account : m_added) {
    if (account->isSocial() && account->circle == 0) joinCircle(*account);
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
  const std::int64_t circle = entry->second.circle;
  Account& account = entry->second = {.jid = jid, .name = std::move(name), .coins = kStartingCoins};
  account.circle = circle;
  if (isNew) {
    m_added.push_back(&account);
    if (account.isBot()) m_bots.emplace(jid, &account);
    if (account.isSocial()) joinCircle(account);
  }
  place(account);
  return account;
}

void Accounts::place(const Account& account) {
  m_everyone.place(account);
  if (account.isSocial()) m_social.place(account);
}

// A circle is open until it is full, and only the last one can be.
void Accounts::joinCircle(Account& account) {
  if (account.circle == 0) {
    const bool lastIsOpen = !m_circles.empty() && m_circles.rbegin()->second.size() < kCircleSize;
    account.circle = m_circles.empty() ? 1 : m_circles.rbegin()->first + (lastIsOpen ? 0 : 1);
  }
  m_circles[account.circle].push_back(&account);
}

std::span<const Account* const> Accounts::circleOf(const Account& account) const {
  const auto circle = m_circles.find(account.circle);
  if (account.circle == 0 || circle == m_circles.end()) return {};
  return circle->second;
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
  const Account* const one = &account;
  writeEntries({&one, 1});
}

void Accounts::save(std::span<Account* const> accounts) {
  for (const Account* account : accounts) place(*account);
  writeEntries(std::vector<const Account*>(accounts.begin(), accounts.end()));
}

std::string Accounts::entryOf(const Account& account, Written& now) const {
  const auto last = m_written.find(&account);
  json::Text text;
  json::Writer out(text);
  bool changed = false;
  out.StartObject();
  forEachField(account, [&, field = std::size_t{0}](const char* key, const auto& value) mutable {
    now.at(field) = fingerprint(value);
    const bool isJid = field == 0;
    const bool differs = last == m_written.end() || now[field] != last->second[field];
    ++field;
    if (!isJid && !differs) return;
    changed = changed || !isJid;
    out.Key(key);
    write(out, value);
  });
  out.EndObject();
  // One line, as JSON escapes every line break inside a text.
  return changed ? std::string(text.GetString(), text.GetSize()) + '\n' : std::string();
}

// Everything is built before anything is written, so a lack of memory leaves the journal as it was.
void Accounts::writeEntries(std::span<const Account* const> accounts) {
  if (m_file.empty()) return;
  std::string entries;
  std::vector<std::pair<const Account*, Written>> written;
  written.reserve(accounts.size());
  for (const Account* account : accounts) {
    Written now{};
    const std::string entry = entryOf(*account, now);
    if (entry.empty()) continue;
    entries += entry;
    written.emplace_back(account, now);
  }
  if (entries.empty() || !appendToJournal(entries)) return;
  m_savedBytes += entries.size();
  m_journalEntries += written.size();
  for (const auto& [account, now] : written) m_written.insert_or_assign(account, now);
  foldIfDue();
}

// One write and one flush for the lot. A crash in the middle leaves a last line cut short, which loading passes over; a
// write that fails is undone, so that no cut line runs into the next entry.
bool Accounts::appendToJournal(std::string_view entries) {
  ++m_flushes;
  const off_t before = m_journalFile >= 0 ? lseek(m_journalFile, 0, SEEK_END) : -1;
  bool written = before >= 0;
  while (written && !entries.empty()) {
    const ssize_t taken = ::write(m_journalFile, entries.data(), entries.size());
    if (taken < 0 && errno == EINTR) continue;
    written = taken > 0;
    if (written) entries.remove_prefix(static_cast<std::size_t>(taken));
  }
  if (written && fdatasync(m_journalFile) == 0) return true;
  if (before >= 0 && ftruncate(m_journalFile, before) != 0) {
    std::cerr << "practice server: cannot undo a failed write of " << m_journal << '\n';
  }
  std::cerr << "practice server: cannot write " << m_journal << '\n';
  return false;
}

// The entries are on the disk already, so a fold that lacks the memory can wait for a later save.
void Accounts::foldIfDue() {
  if (m_journalEntries < std::max(kJournalEntriesBeforeFolding, m_accounts.size())) return;
  try {
    fold();
  } catch (const std::bad_alloc&) {
    std::cerr << "practice server: no memory to fold " << m_journal << '\n';
  }
}

// The file is replaced whole before the journal is emptied, so a crash in between only leaves entries that say again
// what the file says.
void Accounts::fold() {
  if (m_file.empty()) return;
  json::Text text;
  json::PrettyWriter out(text);
  out.StartArray();
  for (const auto& [jid, account] : m_accounts) write(out, account);
  out.EndArray();
  if (!base::writeFileAtomically(m_file, {text.GetString(), text.GetSize()}, base::FileAccess::kOwnerOnly)) {
    std::cerr << "practice server: cannot write " << m_file << '\n';
    return;
  }
  for (const auto& [jid, account] : m_accounts) {
    Written now{};
    forEachField(account, [&, field = std::size_t{0}](const char*, const auto& value) mutable {
      now.at(field++) = fingerprint(value);
    });
    m_written.insert_or_assign(&account, now);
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
  json::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(base::readFile(m_file).value_or("").c_str());
  expect(!document.HasParseError() && document.IsArray());
  for (const json::Value& entry : document.GetArray()) {
    Account account;
    expect(read(entry, account));
    m_accounts[account.jid] = std::move(account);
  }
}

// An entry holds what changed of an account, the whole of it the first time, so replaying them in order gives the
// state. Older journals hold the whole account in every entry, which replays the same way.
void Accounts::replay() {
  const std::string text = base::readFile(m_journal).value_or("");
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
    json::Document document;
    document.Parse(text.data() + start, end - start);
    const bool named =
        !document.HasParseError() && document.IsObject() && document.HasMember("jid") && document["jid"].IsString();
    if (!named || !read(document, m_accounts[document["jid"].GetString()])) {
      throw std::runtime_error("cannot read the accounts in " + m_journal.string());
    }
  }
}

}  // namespace server
