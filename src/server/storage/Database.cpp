#include "server/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/Failure.h"

namespace server {
namespace {

// With a write-ahead log, NORMAL loses nothing when the process dies, and spares the turn clock
// a wait for the disk at every commit: the disk is synced only when the journal is copied back,
// which the checkpointer does.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
BEGIN EXCLUSIVE;

CREATE TABLE IF NOT EXISTS account (
  id TEXT PRIMARY KEY,
  username TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL);

-- The key that signs an account's joins, handed to its owner at each password login.
CREATE TABLE IF NOT EXISTS account_key (
  account TEXT PRIMARY KEY,
  key TEXT NOT NULL);

-- `record` is the truth; the other columns repeat what is searched for. Stars are -1 until the
-- first battle of their mode.
CREATE TABLE IF NOT EXISTS player (
  id INTEGER PRIMARY KEY,
  account_id TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL DEFAULT '',
  single_star INTEGER NOT NULL DEFAULT -1,
  double_star INTEGER NOT NULL DEFAULT -1,
  record BLOB NOT NULL DEFAULT x'');
CREATE INDEX IF NOT EXISTS player_by_name ON player (name);
CREATE INDEX IF NOT EXISTS player_by_single_star ON player (single_star DESC, id);
CREATE INDEX IF NOT EXISTS player_by_double_star ON player (double_star DESC, id);

-- A row for every room ever opened; `log` is filled when its battle is settled.
CREATE TABLE IF NOT EXISTS battle (
  id INTEGER PRIMARY KEY,
  seats INTEGER,
  recommended_star INTEGER,
  log BLOB);
CREATE TABLE IF NOT EXISTS battle_player (
  player INTEGER NOT NULL,
  battle INTEGER NOT NULL,
  PRIMARY KEY (player, battle)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS battle_player_by_battle ON battle_player (battle);

COMMIT;
)";

[[noreturn]] void Fail(sqlite3* handle) {
  throw Failure(fmt::format("database: {}", sqlite3_errmsg(handle)));
}

void Check(sqlite3_stmt* statement, int result) {
  if (result != SQLITE_OK) Fail(sqlite3_db_handle(statement));
}

// The file holds the password hashes and the keys that sign joins, so it is its owner's alone, and
// so are its journals, which SQLite makes with the file's own mode. A file made by an older server
// is brought to that mode too.
void KeepToOwner(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
  for (const char* journal : {"", "-wal", "-shm", "-journal"}) {
    std::error_code error;
    fs::path part = file;
    part += journal;
    if (fs::exists(part, error)) fs::permissions(part, kOwnerOnly, error);
  }
}

[[noreturn]] void InUse(const std::filesystem::path& file) {
  throw Failure(fmt::format("{} is in use by another server", file.string()));
}

}  // namespace

// A lock of the whole file, apart from SQLite's own, which it shares with the checkpointer's
// connection. Closed only after every connection, since closing any descriptor of the file drops
// the process's SQLite locks on it.
Database::OwnLock::OwnLock(const std::filesystem::path& file)
    : descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (descriptor < 0) {
    throw Failure(fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    InUse(file);
  }
}

Database::OwnLock::~OwnLock() { ::close(descriptor); }

void Rows::Rewind::operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

bool Rows::Next() {
  const int result = sqlite3_step(statement_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(statement_.get()));
  return result == SQLITE_ROW;
}

int Rows::Int(int column) const { return sqlite3_column_int(statement_.get(), column); }

std::int64_t Rows::Int64(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Rows::Bind(int index, std::int64_t value) {
  Check(statement_.get(), sqlite3_bind_int64(statement_.get(), index, value));
}

void Rows::Bind(int index, std::string_view text) {
  Check(statement_.get(), sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(),
                                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, Blob blob) {
  Check(statement_.get(), sqlite3_bind_blob64(statement_.get(), index, blob.bytes.data(),
                                              blob.bytes.size(), SQLITE_TRANSIENT));
}

void Database::Release::operator()(sqlite3* handle) const { sqlite3_close(handle); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file) : lock_(file) {
  KeepToOwner(file);
  sqlite3* handle = nullptr;
  int result = sqlite3_open(file.c_str(), &handle);
  handle_.reset(handle);
  if (result == SQLITE_OK) result = sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr);
  if (result == SQLITE_BUSY) InUse(file);
  if (result != SQLITE_OK) {
    throw Failure(fmt::format("cannot open {}: {}", file.string(), sqlite3_errmsg(handle)));
  }
  checkpointer_ = std::make_unique<Checkpointer>(file, handle);
}

Database::~Database() = default;

void Database::Rollback() noexcept {
  sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
  if (const auto known = statements_.find(sql); known != statements_.end()) {
    return known->second.get();
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                         nullptr) != SQLITE_OK) {
    Fail(handle_.get());
  }
  statements_[std::string(sql)].reset(statement);
  return statement;
}

}  // namespace server
