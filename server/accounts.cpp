#include "server/accounts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/files.h"
#include "server/addresses.h"
#include "server/json.h"
#include "server/sqlite.h"
#include "xmpp/element.h"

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
// A save that the disk refused is tried again after this.
constexpr std::chrono::milliseconds kRetryPause{100};

// A change that the database holds no row for, which no try would write.
class Unwritten : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
// Holds a row once the older files are wholly taken in, written in the same transaction as their accounts.
constexpr const char* kCreateTakenInSql = "CREATE TABLE IF NOT EXISTS taken_in (finished INTEGER NOT NULL)";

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

std::string loadAccountSql() { return "SELECT " + columnList() + " FROM accounts WHERE jid = ?1"; }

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

// What no count may exceed, and what no text may hold, is refused.
bool read(const json::Value& value, std::int64_t& number) {
  if (!value.IsInt64() || value.GetInt64() < 0 || value.GetInt64() > kLargestCount) return false;
  number = value.GetInt64();
  return true;
}

bool read(const json::Value& value, std::string& text) {
  if (!value.IsString()) return false;
  text.assign(value.GetString(), value.GetStringLength());
  return xmpp::isXmlText(text);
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

bool readColumn(const sqlite::Statement& row, int column, std::int64_t& number) {
  number = row.integer(column);
  return row.isInteger(column) && number >= 0;
}

// A text that XML may not hold is never sent to a client, whatever put it in the database.
bool readColumn(const sqlite::Statement& row, int column, std::string& text) {
  if (!row.isText(column)) return false;
  text = xmpp::xmlTextOf(row.text(column));
  return true;
}

bool readColumn(const sqlite::Statement& row, int column, std::set<std::string>& texts) {
  if (!row.isText(column)) return false;
  json::Document document;
  const std::string text = row.text(column);
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (document.HasParseError() || !document.IsArray()) return false;
  texts.clear();
  for (const json::Value& item : document.GetArray()) {
    if (!item.IsString()) return false;
    texts.insert(xmpp::xmlTextOf({item.GetString(), item.GetStringLength()}));
  }
  return true;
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

// Whether the database is to be kept beside older files: it records that they were wholly taken in, or it holds
// accounts, as a server made it before databases recorded that. An empty file, or a database of no accounts that does
// not record it, is made again from them.
bool holdsWhatWasTakenIn(const fs::path& file) {
  if (!fs::exists(file) || fs::file_size(file) == 0) return false;
  try {
    sqlite::Database database(file);
    sqlite::Statement tables = database.prepare(
        "SELECT count(*) FROM sqlite_schema WHERE name = 'taken_in' UNION ALL "
        "SELECT count(*) FROM sqlite_schema WHERE name = 'accounts'");
    const bool recorded = tables.step() && tables.integer(0) > 0;
    const bool hasAccounts = tables.step() && tables.integer(0) > 0;
    tables.reset();
    const auto anyRowOf = [&](const std::string& table) {
      sqlite::Statement rows = database.prepare("SELECT EXISTS (SELECT 1 FROM " + table + ")");
      return rows.step() && rows.integer(0) != 0;
    };
    return (recorded && anyRowOf("taken_in")) || (hasAccounts && anyRowOf("accounts"));
  } catch (const sqlite::Error& error) {
    throw std::runtime_error("cannot read the accounts in " + file.string() + ": " + error.what());
  }
}

// For messages: the bytes that a terminal could take for something else are shown as codes.
std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      constexpr std::string_view kDigits = "0123456789abcdef";
      out += "\\x";
      out += kDigits[byte / 16];
      out += kDigits[byte % 16];
    }
  }
  return out;
}

// What the older server could have made: a node of its own on the guest or the live domain.
bool isPlayersJid(std::string_view jid) {
  const std::size_t at = jid.find('@');
  if (at == 0 || at == std::string_view::npos) return false;
  const std::string_view domain = jid.substr(at + 1);
  return (domain == kGuestDomain || domain == kLiveDomain) &&
         jid.find_first_of("/@ ", at + 1) == std::string_view::npos && xmpp::isXmlText(jid);
}

// Makes a database from an older server's file and journal, whose files it leaves as they are. The draft is checked
// against what was read before it takes the database's name, so that a start cut short leaves none, and the next start
// begins again. What the older server could not have written stops the start with a message that names the account
// and the line: a count that the game cannot hold, a text that XML cannot, a JID that is not a player's or comes twice,
// or a change of an account that nothing before made.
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
    m_draft.execute(kCreateTakenInSql);
    m_draft.execute("INSERT INTO taken_in (finished) VALUES (1)");
    transaction.commit();
    check();
  }

  static fs::path draftOf(const fs::path& folder) { return folder / kDraftName; }

 private:
  struct Place {
    const fs::path& file;
    std::size_t line;  // From 1.
  };

  [[noreturn]] static void damaged(const Place& place) {
    throw std::runtime_error("cannot read the accounts in " + place.file.string() + ", line " +
                             std::to_string(place.line));
  }

  [[noreturn]] static void refuse(const Place& place, std::string_view jid, std::string_view why) {
    throw std::runtime_error("cannot take in the account \"" + shown(jid) + "\" of " + place.file.string() + ", line " +
                             std::to_string(place.line) + ": " + std::string(why));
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

  // Whether the entry holds every field of an account.
  static bool isWhole(const json::Value& entry) {
    bool whole = true;
    forEachField(kNoAccount, [&](const char* key, const auto&) { whole = whole && entry.HasMember(key); });
    return whole;
  }

  // What an entry says of the account's picture, if it says anything: Base64, and empty for none.
  void takePicture(const json::Value& entry, const std::string& jid, const Place& place) {
    if (!entry.HasMember("photo")) return;
    std::string text;
    if (!read(entry["photo"], text)) refuse(place, jid, "the picture is not a text");
    const std::optional<std::string> picture = base::decodeBase64(text);
    if (!picture) refuse(place, jid, "the picture is not in Base64");
    if (picture->empty()) {
      m_forgetPicture.bind(1, jid).execute();
    } else {
      m_savePicture.bind(1, jid).bindBlob(2, *picture).execute();
    }
    m_pictures[jid] = fingerprint(*picture);
  }

  // The file names each account once; a line of the journal changes one that the file or an earlier line made, or
  // holds the whole of a new one.
  void take(const json::Value& entry, const Place& place, bool inFile) {
    const bool named = entry.IsObject() && entry.HasMember("jid") && entry["jid"].IsString();
    if (!named) damaged(place);
    const std::string jid(entry["jid"].GetString(), entry["jid"].GetStringLength());
    if (!isPlayersJid(jid)) refuse(place, jid, "it is not the JID of a player");
    const bool known = m_accounts.contains(jid);
    if (inFile && known) refuse(place, jid, "it comes twice");
    if (!inFile && !known && !isWhole(entry)) refuse(place, jid, "no account of that JID comes before it");
    forEachField(m_accounts[jid], [&](const char* key, auto& field) {
      if (entry.HasMember(key) && !read(entry[key], field)) {
        refuse(place, jid, "its " + std::string(key) + " is not what the game can hold");
      }
    });
    takePicture(entry, jid, place);
  }

  // The texts stay in the file's bytes, which are read in place, so that a large file is not held twice.
  void readFile() {
    std::string text = base::readFile(m_file).value_or("");
    std::vector<std::size_t> lineEnds;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
      lineEnds.push_back(end);
    }
    const auto lineAt = [&](std::size_t offset) {
      return Place{m_file, static_cast<std::size_t>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    };
    const char* const bytes = text.data();
    json::Document document;
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
    if (document.HasParseError()) damaged(lineAt(document.GetErrorOffset()));
    if (!document.IsArray()) damaged(lineAt(0));
    for (const json::Value& entry : document.GetArray()) {
      const bool named = entry.IsObject() && entry.HasMember("jid") && entry["jid"].IsString();
      // In place, a text begins where it began in the file.
      const std::size_t offset = named ? static_cast<std::size_t>(entry["jid"].GetString() - bytes) : 0;
      take(entry, lineAt(offset), true);
    }
  }

  // An entry holds what changed of an account, the whole of it the first time, so replaying them in order gives the
  // state. A crash in the middle of a write left a last line cut short, which is passed over.
  void replayJournal() {
    const std::string text = base::readFile(m_journal).value_or("");
    std::size_t start = 0;
    std::size_t line = 1;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start), ++line) {
      json::Document document;
      document.Parse<rapidjson::kParseIterativeFlag>(text.data() + start, end - start);
      if (document.HasParseError()) damaged({m_journal, line});
      take(document, {m_journal, line}, false);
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

// The draft takes the database's name once it is whole, checked and on the disk, so that a start cut short leaves
// none; a database that does not record a finished taking in is replaced, its log with it.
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
  for (const char* ending : {"-wal", "-shm"}) fs::remove(database.string() + ending);
  fs::rename(draft, database);
  syncFolder(folder);
}

// A database made before JIDs were refused parts that XML cannot hold may name an account so; the server reads it
// under another JID, which its saves must find. Each such account and its picture are moved to that JID in one
// transaction, a picture that a server saved there before being the newer one. An account whose JID as read is
// another's stops the start with a message that names it, and the database is left as it was.
void keepUnderTheJidsRead(sqlite::Database& database, const fs::path& file) {
  std::vector<std::string> unheld;
  for (sqlite::Statement rows = database.prepare("SELECT jid FROM accounts ORDER BY id"); rows.step();) {
    if (rows.isText(0) && !xmpp::isXmlText(rows.text(0))) unheld.push_back(rows.text(0));
  }
  if (unheld.empty()) return;
  sqlite::Transaction transaction(database);
  sqlite::Statement taken = database.prepare("SELECT EXISTS (SELECT 1 FROM accounts WHERE jid = ?1)");
  sqlite::Statement moveAccount = database.prepare("UPDATE accounts SET jid = ?2 WHERE jid = ?1");
  sqlite::Statement movePicture = database.prepare("UPDATE OR IGNORE pictures SET jid = ?2 WHERE jid = ?1");
  sqlite::Statement forgetPicture = database.prepare(kForgetPictureSql);
  for (const std::string& jid : unheld) {
    const std::string read = xmpp::xmlTextOf(jid);
    const bool isTaken = taken.bind(1, read).step() && taken.integer(0) != 0;
    taken.reset();
    if (isTaken) {
      throw std::runtime_error("cannot keep the account \"" + shown(jid) + "\" of " + file.string() +
                               ": its JID is read as \"" + shown(read) + "\", another account's");
    }
    moveAccount.bind(1, jid).bind(2, read).execute();
    movePicture.bind(1, jid).bind(2, read).execute();
    forgetPicture.bind(1, jid).execute();
  }
  transaction.commit();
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
        readPicture(database.prepare(kReadPictureSql)),
        readAccount(database.prepare(loadAccountSql())) {}

  sqlite::Database database;
  sqlite::Statement saveAccount;
  sqlite::Statement savePicture;
  sqlite::Statement readPicture;
  sqlite::Statement readAccount;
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

// Held on an open file: another process, or another Accounts of this one, is refused it.
struct Accounts::Lock {
  explicit Lock(int opened) : file(opened) {}
  ~Lock() { close(file); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  int file;
};

Accounts::~Accounts() = default;

void Accounts::lock(const fs::path& folder) {
  const fs::path file = folder / kLockName;
  const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (opened < 0) throw std::runtime_error("cannot lock the accounts in " + folder.string());
  m_lock = std::make_unique<Lock>(opened);
  if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("another server keeps its accounts in " + folder.string());
  }
}

void Accounts::open(const fs::path& folder) {
  if (!folder.empty()) {
    fs::create_directories(folder);
    lock(folder);
    m_file = folder / kDatabaseName;
    const bool older = fs::exists(folder / kOldFileName) || fs::exists(folder / kOldJournalName);
    if (older && !holdsWhatWasTakenIn(m_file)) takeInOldFiles(folder, m_file);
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
    keepUnderTheJidsRead(m_store->database, m_file);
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
std::int64_t Accounts::nextCircle() const {
  const bool lastIsOpen = !m_circles.empty() && m_circles.rbegin()->second.size() < kCircleSize;
  return m_circles.empty() ? 1 : m_circles.rbegin()->first + (lastIsOpen ? 0 : 1);
}

void Accounts::joinCircle(Account& account) {
  if (account.circle == 0) account.circle = nextCircle();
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

// A new account is written before it is added, so that one the disk did not take was never there.
Accounts::Login Accounts::logIn(const std::string& jid, const std::string& password) {
  if (Account* account = find(jid)) {
    if (!account->hasPassword(password)) return {.wrongPassword = true};
    raise(account->career.logins, 1);
    return {.account = save(*account) ? account : nullptr};
  }
  Account made{.jid = jid, .coins = kStartingCoins};
  made.name = firstName(made);
  made.setPassword(password);
  made.career.logins = 1;
  if (made.isSocial()) made.circle = nextCircle();
  Account* const one = &made;
  if (!write({&one, 1})) return {};
  Account& account = add(jid, made.name);
  account = std::move(made);
  place(account);
  auto written = m_written.extract(one);
  written.key() = &account;
  m_written.insert(std::move(written));
  return {.account = &account};
}

bool Accounts::save(Account& account) {
  Account* const one = &account;
  return keep({&one, 1});
}

bool Accounts::save(std::span<Account* const> accounts) { return keep(accounts); }

bool Accounts::save(Account& account, std::string_view picture) {
  Account* const one = &account;
  return keep({&one, 1}, &picture);
}

bool Accounts::keep(std::span<Account* const> accounts, const std::string_view* picture) {
  for (const Account* account : accounts) place(*account);
  if (write(accounts, picture)) return true;
  undo(accounts);
  return false;
}

void Accounts::undo(std::span<Account* const> accounts) {
  for (Account* account : accounts) {
    if (!m_written.contains(account)) continue;
    try {
      sqlite::Statement& row = m_store->readAccount;
      row.bind(1, account->jid);
      Account stored;
      const bool found = row.step() && readAccount(row, stored);
      row.reset();
      if (!found) throw sqlite::Error(SQLITE_CORRUPT, "the account is not as it was written");
      stored.table = std::move(account->table);
      *account = std::move(stored);
      place(*account);
    } catch (const sqlite::Error& error) {
      m_store->readAccount.reset();
      std::cerr << "practice server: cannot read " << account->jid << " in " << m_file << ": " << error.what() << '\n';
    }
  }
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
  if (!write(m_added)) return;
  try {
    if (!m_file.empty()) m_store->database.execute("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const sqlite::Error& error) {
    std::cerr << "practice server: cannot write " << m_file << ": " << error.what() << '\n';
  }
}

std::string Accounts::setting(std::string_view pragma) { return m_store->database.pragma(pragma); }

// Everything is in one transaction, so a failure, for want of memory or of room on the disk, leaves the database as
// it was. One that the disk refused is tried again until the deadline, a lock that another connection holds being
// waited for within each try.
bool Accounts::write(std::span<Account* const> accounts, const std::string_view* picture) {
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
  if (changes.empty() && picture == nullptr) return true;
  std::size_t bytes = 0;
  for (int attempt = 1;; ++attempt) {
    try {
      bytes = 0;
      sqlite::Transaction transaction(m_store->database);
      for (const Change& change : changes) bytes += writeFields(*change.account, change.fields);
      if (picture != nullptr) {
        m_store->savePicture.bind(1, accounts.front()->jid).bindBlob(2, *picture).execute();
        bytes += picture->size();
      }
      transaction.commit();
      break;
    } catch (const Unwritten& error) {
      std::cerr << "practice server: cannot write " << m_file << ": " << error.what() << "; the change is given up\n";
      return false;
    } catch (const sqlite::Error& error) {
      const bool late = SteadyClock::now() + kRetryPause - started > kSaveDeadline;
      if (attempt == 1 || late) {
        std::cerr << "practice server: cannot write " << m_file << ": " << error.what()
                  << (late ? "; the change is given up" : "; trying again") << '\n';
      }
      if (late) return false;
      std::this_thread::sleep_for(kRetryPause);
    }
  }
  for (const Change& change : changes) m_written.insert_or_assign(change.account, change.now);
  if (m_file.empty()) return true;
  ++m_flushes;
  m_savedBytes += bytes;
  m_longestSave =
      std::max(m_longestSave, std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - started));
  return true;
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
  if (statement.execute() != 1) throw Unwritten("the account \"" + shown(account.jid) + "\" has no row");
  return bytes;
}

}  // namespace server
