#include "server/accounts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/base64.h"
#include "base/files.h"
#include "server/json.h"
#include "server/sqlite.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// What an older server kept: a file of all accounts and a journal of what changed of them since.
constexpr const char* kOldFileName = "accounts.json";
constexpr const char* kOldJournalName = "accounts.journal";
// The database made from those files, until it is whole and checked.
constexpr const char* kDraftName = "accounts.db.new";
// The log of the database shrinks back to this after a large transaction.
constexpr std::int64_t kLogSizeLimit = std::int64_t{16} << 20;

// The one list of what is stored of an account beside its picture, for reading and for writing.
void forEachField(auto& account, auto visit) {
  visit("jid", account.jid);
  visit("name", account.name);
  visit("salt", account.salt);
  visit("password_hash", account.passwordHash);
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

// The tables. A picture has a row of its own, so that saving its account does not write it again.

const Account kNoAccount;

const char* columnType(const std::int64_t&) { return "INTEGER NOT NULL"; }
const char* columnType(const std::string&) { return "TEXT NOT NULL"; }
const char* columnType(const std::set<std::string>&) { return "TEXT NOT NULL"; }  // A JSON array.

std::string columnList() {
  std::string columns;
  forEachField(kNoAccount,
               [&](const char* key, const auto&) { columns += (columns.empty() ? "" : ", ") + std::string(key); });
  return columns;
}

std::string createAccountsSql() {
  std::string sql = "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY";
  forEachField(kNoAccount, [&](const char* key, const auto& field) {
    sql += ", " + std::string(key) + " " + columnType(field) + (std::string_view(key) == "jid" ? " UNIQUE" : "");
  });
  return sql + ")";
}

constexpr const char* kCreatePicturesSql =
    "CREATE TABLE IF NOT EXISTS pictures (jid TEXT PRIMARY KEY, picture BLOB NOT NULL)";
constexpr const char* kSavePictureSql =
    "INSERT INTO pictures (jid, picture) VALUES (?1, ?2) ON CONFLICT (jid) DO UPDATE SET picture = excluded.picture";
constexpr const char* kForgetPictureSql = "DELETE FROM pictures WHERE jid = ?1";
constexpr const char* kReadPictureSql = "SELECT picture FROM pictures WHERE jid = ?1";

// Adds the account, or replaces what its row holds; a new row comes after all others, in the order of adding.
std::string saveAccountSql() {
  std::string values;
  std::string updates;
  forEachField(kNoAccount, [&, index = 0](const char* key, const auto&) mutable {
    values += index == 0 ? "?" : ", ?";
    values += std::to_string(++index);
    if (std::string_view(key) != "jid")
      updates += (updates.empty() ? "" : ", ") + std::string(key) + " = excluded." + key;
  });
  return "INSERT INTO accounts (" + columnList() + ") VALUES (" + values + ") ON CONFLICT (jid) DO UPDATE SET " +
         updates;
}

std::string loadAccountsSql() { return "SELECT " + columnList() + " FROM accounts ORDER BY id"; }

std::string textOf(const std::set<std::string>& texts) {
  json::Text text;
  json::Writer out(text);
  out.StartArray();
  for (const std::string& item : texts) out.String(item.data(), static_cast<rapidjson::SizeType>(item.size()));
  out.EndArray();
  return {text.GetString(), text.GetSize()};
}

// Each returns the bytes that it writes.
std::size_t bindField(sqlite::Statement& statement, int index, std::int64_t number) {
  statement.bind(index, number);
  return sizeof number;
}

std::size_t bindField(sqlite::Statement& statement, int index, const std::string& text) {
  statement.bind(index, text);
  return text.size();
}

std::size_t bindField(sqlite::Statement& statement, int index, const std::set<std::string>& texts) {
  return bindField(statement, index, textOf(texts));
}

std::size_t bindAccount(sqlite::Statement& statement, const Account& account) {
  std::size_t bytes = 0;
  forEachField(account, [&, index = 0](const char*, const auto& field) mutable {
    bytes += bindField(statement, ++index, field);
  });
  return bytes;
}

std::size_t fingerprint(std::int64_t number) { return static_cast<std::size_t>(number); }

std::size_t fingerprint(const std::string& text) { return std::hash<std::string>()(text); }

std::size_t fingerprint(const std::set<std::string>& texts) {
  constexpr std::size_t kMix = 0x9e3779b97f4a7c15;
  std::size_t digest = texts.size();
  for (const std::string& text : texts) digest = (digest ^ fingerprint(text)) * kMix;
  return digest;
}

// Of each stored field, so that a save writes only the fields that changed.
Accounts::Written fingerprints(const Account& account) {
  Accounts::Written digests{};
  forEachField(account, [&, index = std::size_t{0}](const char*, const auto& field) mutable {
    digests.at(index++) = fingerprint(field);
  });
  return digests;
}

std::size_t storedFields() {
  std::size_t count = 0;
  forEachField(kNoAccount, [&](const char*, const auto&) { ++count; });
  return count;
}

// Sets the fields of the mask's bits, the JID being the first parameter.
std::string updateAccountSql(std::uint32_t fields) {
  std::string sql = "UPDATE accounts SET ";
  int parameter = 1;
  forEachField(kNoAccount, [&, index = 0](const char* key, const auto&) mutable {
    if ((fields >> index++ & 1U) == 0) return;
    sql += (parameter == 1 ? "" : ", ") + std::string(key) + " = ?";
    sql += std::to_string(++parameter);
  });
  return sql + " WHERE jid = ?1";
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

bool readColumn(const sqlite::Statement& row, int column, std::int64_t& number) {
  number = row.integer(column);
  return row.isInteger(column) && number >= 0;
}

bool readColumn(const sqlite::Statement& row, int column, std::string& text) {
  if (!row.isText(column)) return false;
  text = row.text(column);
  return true;
}

bool readColumn(const sqlite::Statement& row, int column, std::set<std::string>& texts) {
  if (!row.isText(column)) return false;
  json::Document document;
  const std::string text = row.text(column);
  document.Parse(text.data(), text.size());
  return !document.HasParseError() && read(document, texts);
}

bool readAccount(const sqlite::Statement& row, Account& account) {
  bool sound = true;
  forEachField(account, [&, column = 0](const char*, auto& field) mutable {
    sound = sound && readColumn(row, column++, field);
  });
  return sound;
}

// Such as "Guest 4f2a", until the player sets a vCard.
std::string firstName(const Account& account) {
  constexpr std::size_t kTagLength = 4;
  return (account.isSocial() ? "Player " : "Guest ") + digestOf(account.jid).substr(0, kTagLength);
}

// The database and its log are readable by their owner alone, as they hold the digests of passwords.
void makeOwnerOnly(const fs::path& file) {
  const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (made < 0) throw std::runtime_error("cannot make " + file.string());
  close(made);
}

void syncFile(const fs::path& file) {
  const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (opened < 0 || fsync(opened) != 0) throw std::runtime_error("cannot write " + file.string());
  close(opened);
}

void syncFolder(const fs::path& folder) {
  const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return;
  fsync(opened);
  close(opened);
}

// Every commit is synced to the disk before it returns, as a write-ahead log whose readers never wait for a writer.
void keepDurably(sqlite::Database& database, const fs::path& file) {
  if (database.pragma("journal_mode = WAL") != "wal") throw std::runtime_error("cannot keep a log of " + file.string());
  database.execute("PRAGMA synchronous = FULL");
  database.execute("PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimit));
}

void makeTables(sqlite::Database& database) {
  database.execute(createAccountsSql());
  database.execute(kCreatePicturesSql);
}

// Makes a database from an older server's file and journal, whose files it leaves as they are. The draft is checked
// against what was read before it takes the database's name, so that a start cut short leaves none, and the next start
// begins again.
class OldFiles {
 public:
  explicit OldFiles(const fs::path& folder)
      : m_file(folder / kOldFileName),
        m_journal(folder / kOldJournalName),
        m_draft(draftIn(folder)),
        m_savePicture(m_draft.prepare(kSavePictureSql)),
        m_forgetPicture(m_draft.prepare(kForgetPictureSql)) {}

  // Fills the draft and checks it.
  void takeIn() {
    sqlite::Transaction transaction(m_draft);
    if (fs::exists(m_file)) readFile();
    if (fs::exists(m_journal)) replayJournal();
    // In the order of their JIDs, as the older server gave them their places.
    sqlite::Statement saveAccount = m_draft.prepare(saveAccountSql());
    for (const auto& [jid, account] : m_accounts) {
      bindAccount(saveAccount, account);
      saveAccount.execute();
    }
    transaction.commit();
    check();
  }

  static fs::path draftOf(const fs::path& folder) { return folder / kDraftName; }

 private:
  [[noreturn]] static void damaged(const fs::path& file) {
    throw std::runtime_error("cannot read the accounts in " + file.string());
  }

  // A draft that a crash cuts short is made again, so it needs no log; it is synced once, when it is whole.
  static sqlite::Database draftIn(const fs::path& folder) {
    const fs::path draft = draftOf(folder);
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) fs::remove(draft.string() + ending);
    makeOwnerOnly(draft);
    sqlite::Database database(draft);
    database.execute("PRAGMA journal_mode = OFF");
    database.execute("PRAGMA synchronous = OFF");
    makeTables(database);
    return database;
  }

  // What an entry says of the account's picture, if it says anything: Base64, and empty for none.
  void takePicture(const json::Value& entry, const std::string& jid, const fs::path& file) {
    if (!entry.HasMember("photo")) return;
    std::string text;
    if (!read(entry["photo"], text)) damaged(file);
    const std::optional<std::string> picture = base::decodeBase64(text);
    if (!picture) damaged(file);
    if (picture->empty()) {
      m_forgetPicture.bind(1, jid).execute();
    } else {
      m_savePicture.bind(1, jid).bindBlob(2, *picture).execute();
    }
    m_pictures[jid] = fingerprint(*picture);
  }

  void take(const json::Value& entry, const fs::path& file) {
    const bool named = entry.IsObject() && entry.HasMember("jid") && entry["jid"].IsString();
    if (!named) damaged(file);
    const std::string jid = entry["jid"].GetString();
    if (!read(entry, m_accounts[jid])) damaged(file);
    takePicture(entry, jid, file);
  }

  // The texts stay in the file's bytes, which are read in place, so that a large file is not held twice.
  void readFile() {
    std::string text = base::readFile(m_file).value_or("");
    json::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
    if (document.HasParseError() || !document.IsArray()) damaged(m_file);
    for (const json::Value& entry : document.GetArray()) take(entry, m_file);
  }

  // An entry holds what changed of an account, the whole of it the first time, so replaying them in order gives the
  // state. A crash in the middle of a write left a last line cut short, which is passed over.
  void replayJournal() {
    const std::string text = base::readFile(m_journal).value_or("");
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
      json::Document document;
      document.Parse(text.data() + start, end - start);
      if (document.HasParseError()) damaged(m_journal);
      take(document, m_journal);
    }
  }

  // The draft must hold what was read, every account and every picture.
  void check() {
    const auto unlike = [&] { throw std::runtime_error("the accounts taken from " + m_file.string() + " differ"); };
    sqlite::Statement rows = m_draft.prepare(loadAccountsSql());
    std::size_t count = 0;
    for (; rows.step(); ++count) {
      Account account;
      if (!readAccount(rows, account)) unlike();
      const auto read = m_accounts.find(account.jid);
      if (read == m_accounts.end() || fingerprints(read->second) != fingerprints(account)) unlike();
    }
    if (count != m_accounts.size()) unlike();
    sqlite::Statement picture = m_draft.prepare(kReadPictureSql);
    for (const auto& [jid, digest] : m_pictures) {
      picture.bind(1, jid);
      const std::string bytes = picture.step() ? picture.blob(0) : std::string();
      picture.reset();
      if (fingerprint(bytes) != digest) unlike();
    }
  }

  fs::path m_file;
  fs::path m_journal;
  sqlite::Database m_draft;
  sqlite::Statement m_savePicture;
  sqlite::Statement m_forgetPicture;
  std::map<std::string, Account, std::less<>> m_accounts;
  std::map<std::string, std::size_t> m_pictures;  // A digest of each, empty for none.
};

// The draft takes the database's name once it is whole and checked, so that a start cut short leaves none.
void takeInOldFiles(const fs::path& folder, const fs::path& database) {
  const fs::path draft = OldFiles::draftOf(folder);
  try {
    OldFiles(folder).takeIn();
  } catch (...) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  syncFile(draft);
  fs::rename(draft, database);
  syncFolder(folder);
}

// Every commit is synced, and the tables are there.
sqlite::Database opened(const fs::path& file) {
  sqlite::Database database(file);
  if (!file.empty()) keepDurably(database, file);
  makeTables(database);
  return database;
}

}  // namespace

// The connection and the statements that saves use over and over.
struct Accounts::Store {
  explicit Store(const fs::path& file)
      : database(opened(file)),
        saveAccount(database.prepare(saveAccountSql())),
        savePicture(database.prepare(kSavePictureSql)),
        readPicture(database.prepare(kReadPictureSql)) {}

  sqlite::Database database;
  sqlite::Statement saveAccount;
  sqlite::Statement savePicture;
  sqlite::Statement readPicture;
  // The updates of the sets of fields that saves have changed so far.
  std::unordered_map<std::uint32_t, sqlite::Statement> updates;
};

Accounts::Accounts(const fs::path& folder) {
  if (storedFields() != kStoredFields) throw std::logic_error("the accounts store another number of fields");
  open(folder);
  load();
  for (Account* account : m_added) {
    if (account->isBot()) m_bots.emplace(account->jid, account);
    place(*account);
    if (!account->isSocial()) account->circle = 0;
    if (account->circle > 0) joinCircle(*account);
  }
  // Those that an older server knew before there were circles come last, in the order of adding.
  for (Account* account : m_added) {
    if (account->isSocial() && account->circle == 0) joinCircle(*account);
  }
  saveAll();
}

Accounts::~Accounts() = default;

void Accounts::open(const fs::path& folder) {
  if (!folder.empty()) {
    fs::create_directories(folder);
    m_file = folder / kDatabaseName;
    const bool older = fs::exists(folder / kOldFileName) || fs::exists(folder / kOldJournalName);
    if (!fs::exists(m_file) && older) takeInOldFiles(folder, m_file);
    if (!fs::exists(m_file)) makeOwnerOnly(m_file);
  }
  try {
    m_store = std::make_unique<Store>(m_file);
  } catch (const sqlite::Error& error) {
    throw std::runtime_error("cannot open the accounts in " + m_file.string() + ": " + error.what());
  }
}

void Accounts::load() {
  try {
    sqlite::Statement rows = m_store->database.prepare(loadAccountsSql());
    while (rows.step()) {
      Account account;
      if (!readAccount(rows, account)) throw std::runtime_error("cannot read the accounts in " + m_file.string());
      const auto [entry, isNew] = m_accounts.try_emplace(account.jid, std::move(account));
      if (!isNew) throw std::runtime_error("the accounts in " + m_file.string() + " name one twice");
      m_added.push_back(&entry->second);
      m_written.emplace(&entry->second, fingerprints(entry->second));
    }
  } catch (const sqlite::Error& error) {
    throw std::runtime_error("cannot read the accounts in " + m_file.string() + ": " + error.what());
  }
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
  write({&one, 1});
}

void Accounts::save(std::span<Account* const> accounts) {
  for (const Account* account : accounts) place(*account);
  write(std::vector<const Account*>(accounts.begin(), accounts.end()));
}

void Accounts::save(const Account& account, std::string_view picture) {
  place(account);
  const Account* const one = &account;
  write({&one, 1}, &picture);
}

std::string Accounts::pictureOf(const Account& account) {
  try {
    m_store->readPicture.bind(1, account.jid);
    std::string picture = m_store->readPicture.step() ? m_store->readPicture.blob(0) : std::string();
    m_store->readPicture.reset();
    return picture;
  } catch (const sqlite::Error& error) {
    m_store->readPicture.reset();
    std::cerr << "practice server: cannot read a picture in " << m_file << ": " << error.what() << '\n';
    return {};
  }
}

void Accounts::saveAll() {
  write(std::vector<const Account*>(m_added.begin(), m_added.end()));
  try {
    if (!m_file.empty()) m_store->database.execute("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const sqlite::Error& error) {
    std::cerr << "practice server: cannot write " << m_file << ": " << error.what() << '\n';
  }
}

std::string Accounts::setting(std::string_view pragma) { return m_store->database.pragma(pragma); }

// Everything is in one transaction, so a failure, for want of memory or of room on the disk, leaves the database as
// it was; what it missed is written by the account's next save.
void Accounts::write(std::span<const Account* const> accounts, const std::string_view* picture) {
  const auto started = SteadyClock::now();
  struct Change {
    const Account* account;
    Written now;
    std::uint32_t fields;  // A bit for each field, in the order of the list; all for an account new to the database.
  };
  constexpr std::uint32_t kAllFields = (std::uint32_t{1} << kStoredFields) - 1;
  std::vector<Change> changes;
  for (const Account* account : accounts) {
    Change change{.account = account, .now = fingerprints(*account), .fields = kAllFields};
    if (const auto written = m_written.find(account); written != m_written.end()) {
      change.fields = 0;
      for (std::size_t field = 1; field < kStoredFields; ++field) {
        if (change.now[field] != written->second[field]) change.fields |= std::uint32_t{1} << field;
      }
    }
    if (change.fields != 0) changes.push_back(change);
  }
  if (changes.empty() && picture == nullptr) return;
  std::size_t bytes = 0;
  try {
    sqlite::Transaction transaction(m_store->database);
    for (const Change& change : changes) bytes += writeFields(*change.account, change.fields);
    if (picture != nullptr) {
      m_store->savePicture.bind(1, accounts.front()->jid).bindBlob(2, *picture).execute();
      bytes += picture->size();
    }
    transaction.commit();
  } catch (const sqlite::Error& error) {
    std::cerr << "practice server: cannot write " << m_file << ": " << error.what() << '\n';
    return;
  }
  for (const Change& change : changes) m_written.insert_or_assign(change.account, change.now);
  if (m_file.empty()) return;
  ++m_flushes;
  m_savedBytes += bytes;
  m_longestSave =
      std::max(m_longestSave, std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - started));
}

std::size_t Accounts::writeFields(const Account& account, std::uint32_t fields) {
  constexpr std::uint32_t kAllFields = (std::uint32_t{1} << kStoredFields) - 1;
  if (fields == kAllFields) {
    const std::size_t bytes = bindAccount(m_store->saveAccount, account);
    m_store->saveAccount.execute();
    return bytes;
  }
  auto update = m_store->updates.find(fields);
  if (update == m_store->updates.end())
    update = m_store->updates.emplace(fields, m_store->database.prepare(updateAccountSql(fields))).first;
  sqlite::Statement& statement = update->second;
  std::size_t bytes = 0;
  int parameter = 1;
  forEachField(account, [&, index = 0](const char*, const auto& field) mutable {
    if (index == 0) statement.bind(1, account.jid);
    if ((fields >> index++ & 1U) != 0) bytes += bindField(statement, ++parameter, field);
  });
  statement.execute();
  return bytes;
}

}  // namespace server
