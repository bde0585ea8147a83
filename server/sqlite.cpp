/*
 * Wraps a SQLite connection, its statements and its transactions in objects that own or borrow the
 * underlying handles. A Database owns the connection and prepares Statements on it; a Transaction
 * runs its BEGIN, COMMIT or ROLLBACK through the Database. A Statement is bound, stepped and read
 * in that order, and column reads mean something only after step() has returned true. Failures of
 * preparing, binding and stepping go through one function that turns result codes into exceptions.
 */
#include "server/sqlite.h"

#include <limits>
#include <new>

namespace server::sqlite {
namespace {

// A row and the end of the rows count as success, since step results come here too. The
// connection's message says more than the general text for the code, and Error copies it before a
// later call on the connection can replace it.
void check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (result == SQLITE_NOMEM) throw std::bad_alloc();
  const char* message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(result);
  throw Error(result, message);
}

// SQLite takes byte counts as int. A larger size would wrap, possibly to a negative number, which
// SQLite reads as "up to the first zero byte" for SQL and texts.
int length(std::string_view bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Error(SQLITE_TOOBIG, "too long");
  return static_cast<int>(bytes.size());
}

}  // namespace

Statement::Statement(sqlite3* database, std::string_view sql) : m_database(database) {
  sqlite3_stmt* statement = nullptr;
  const int result =
      sqlite3_prepare_v3(database, sql.data(), length(sql), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  m_statement.reset(statement);
  check(result);
}

void Statement::check(int result) const { sqlite::check(m_database, result); }

Statement& Statement::bind(int index, std::int64_t number) {
  check(sqlite3_bind_int64(m_statement.get(), index, number));
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  check(sqlite3_bind_text(m_statement.get(), index, text.data(), length(text), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::bindBlob(int index, std::string_view bytes) {
  check(sqlite3_bind_blob(m_statement.get(), index, bytes.data(), length(bytes), SQLITE_TRANSIENT));
  return *this;
}

bool Statement::step() {
  const int result = sqlite3_step(m_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) {
    // The error of the step itself, which a reset would otherwise report again.
    const int error = sqlite3_reset(m_statement.get());
    check(error != SQLITE_OK ? error : result);
  }
  return result == SQLITE_ROW;
}

// Rows are thrown away. SQLite counts changes per connection and leaves the count alone for other
// kinds of statement, so after a BEGIN this returns the figure of an earlier change.
std::int64_t Statement::execute() {
  while (step()) {
  }
  reset();
  return sqlite3_changes64(m_database);
}

// The result of the reset is ignored because step() has already thrown for a failed run. Cleared
// parameters read as NULL until they are bound again.
void Statement::reset() {
  sqlite3_reset(m_statement.get());
  sqlite3_clear_bindings(m_statement.get());
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(m_statement.get(), column); }

std::string Statement::text(int column) const {
  const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length. NULL and an empty text both come back as an empty string.
  const int size = sqlite3_column_bytes(m_statement.get(), column);
  if (characters == nullptr && size > 0) throw std::bad_alloc();
  return characters == nullptr ? std::string() : std::string(characters, static_cast<std::size_t>(size));
}

std::string Statement::blob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
  const int size = sqlite3_column_bytes(m_statement.get(), column);
  if (bytes == nullptr && size > 0) throw std::bad_alloc();
  return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(size));
}

Database::Database(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  const std::string name = file.empty() ? ":memory:" : file.string();
  const int result = sqlite3_open_v2(name.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually hands over a connection even when opening fails. Owning it first closes it when
  // the code below throws.
  m_database.reset(database);
  if (result != SQLITE_OK) {
    if (result == SQLITE_NOMEM || database == nullptr) throw std::bad_alloc();
    throw Error(result, "cannot open " + name + ": " + sqlite3_errmsg(database));
  }
  // Keeps Error::code() to the primary codes, such as SQLITE_BUSY, without their extended
  // variants.
  sqlite3_extended_result_codes(database, 0);
  sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
}

void Database::execute(std::string_view sql) {
  Statement statement = prepare(sql);
  statement.execute();
}

std::string Database::pragma(std::string_view name) {
  Statement statement = prepare("PRAGMA " + std::string(name));
  return statement.step() ? statement.text(0) : std::string();
}

Transaction::Transaction(Database& database) : m_database(database) { m_database.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!m_open) return;
  try {
    m_database.execute("ROLLBACK");
  } catch (...) {
    // SQLite may have rolled back already, as it does after some errors; then there is nothing to undo.
  }
}

void Transaction::commit() {
  m_database.execute("COMMIT");
  // Cleared only once COMMIT has succeeded; if it throws, the destructor still rolls back.
  m_open = false;
}

}  // namespace server::sqlite
