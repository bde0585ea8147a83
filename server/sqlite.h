#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A thin layer over SQLite for the server's accounts: a connection, prepared statements and transactions, with errors
// as exceptions. A lack of memory throws std::bad_alloc, as anywhere else; any other failure throws sqlite::Error.
namespace server::sqlite {

class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& what) : std::runtime_error(what), m_code(code) {}
  int code() const { return m_code; }

 private:
  int m_code;
};

class Statement {
 public:
  Statement(sqlite3* database, std::string_view sql);

  // Parameters are numbered from 1. Texts and blobs are copied, so they need not outlive the statement.
  Statement& bind(int index, std::int64_t number);
  Statement& bind(int index, std::string_view text);
  Statement& bindBlob(int index, std::string_view bytes);
  // True while there is a row to read; columns are numbered from 0.
  bool step();
  // Runs it to its end and readies it again. The rows that it changed, for an INSERT, an UPDATE or a DELETE.
  std::int64_t execute();
  // Readies the statement for another run and lets go of its parameters.
  void reset();

  std::int64_t integer(int column) const;
  std::string text(int column) const;
  std::string blob(int column) const;
  bool isInteger(int column) const { return sqlite3_column_type(m_statement.get(), column) == SQLITE_INTEGER; }
  bool isText(int column) const { return sqlite3_column_type(m_statement.get(), column) == SQLITE_TEXT; }

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  void check(int result) const;

  sqlite3* m_database;
  std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

class Database {
 public:
  // How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
  static constexpr int kBusyTimeoutMilliseconds = 1000;

  // Opens the file, making it if it is missing. An empty path gives a database in memory alone.
  explicit Database(const std::filesystem::path& file);

  void execute(std::string_view sql);
  Statement prepare(std::string_view sql) { return {m_database.get(), sql}; }
  // The value of a pragma as this connection sees it, such as "synchronous" or "journal_mode".
  std::string pragma(std::string_view name);

 private:
  struct Close {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  };
  std::unique_ptr<sqlite3, Close> m_database;
};

// Begins at once for writing, so that no other connection can make it fail half-way. Rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Database& m_database;
  bool m_open = true;
};

}  // namespace server::sqlite
