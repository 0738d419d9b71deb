// The SQLite file: statements with bound values, and transactions. Errors are thrown as Failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/storage/Checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// Marks a value as bytes rather than text.
struct Blob {
  std::string_view bytes;
};

// The rows of a running statement. Columns count from 0.
class Rows {
 public:
  explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

  bool Next();
  int Int(int column) const;
  std::int64_t Int64(int column) const;
  std::string Bytes(int column) const;

 private:
  friend class Database;
  struct Rewind {
    void operator()(sqlite3_stmt* statement) const;
  };

  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view text);
  void Bind(int index, Blob blob);

  std::unique_ptr<sqlite3_stmt, Rewind> statement_;
};

class Database {
 public:
  // Opens or makes the file, for this process alone, and brings its tables into being. Throws
  // Failure.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  template <typename... Values>
  Rows Query(std::string_view sql, const Values&... values) {
    Rows rows(Prepare(sql));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  template <typename... Values>
  void Run(std::string_view sql, const Values&... values) {
    Query(sql, values...).Next();
  }

  // The first column of the first row; 0 when there is none.
  template <typename... Values>
  int Number(std::string_view sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? rows.Int(0) : 0;
  }

  void Begin() { Run("BEGIN"); }
  void Commit() { Run("COMMIT"); }
  void Rollback() noexcept;

  // How many times the whole journal has been copied back into the file; for tests.
  int JournalCopies() { return checkpointer_->WholeCopies(); }

 private:
  struct Release {
    void operator()(sqlite3* handle) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  // Keeps every other server off the file while it lives.
  struct OwnLock {
    explicit OwnLock(const std::filesystem::path& file);
    ~OwnLock();
    OwnLock(const OwnLock&) = delete;
    OwnLock& operator=(const OwnLock&) = delete;

    int descriptor;
  };

  sqlite3_stmt* Prepare(std::string_view sql);

  // In the order that they are made and, backwards, closed.
  OwnLock lock_;
  std::unique_ptr<sqlite3, Release> handle_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
  std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace server
