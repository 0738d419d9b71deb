#include "server/storage/Checkpointer.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "rules/Log.h"
#include "server/Failure.h"

namespace server {

void Checkpointer::Close::operator()(sqlite3* handle) const { sqlite3_close(handle); }

Checkpointer::Checkpointer(const std::filesystem::path& file, sqlite3* writer) : writer_(writer) {
  sqlite3* handle = nullptr;
  int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  handle_.reset(handle);
  // A connection learns that the file keeps a journal at its first read; until then it would
  // find nothing to copy.
  if (result == SQLITE_OK) {
    result = sqlite3_exec(handle, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
  }
  if (result != SQLITE_OK) {
    throw Failure(fmt::format("cannot open {} to copy its journal: {}", file.string(),
                              sqlite3_errmsg(handle)));
  }
  // Replaces the copies that the writer's own commits would make.
  sqlite3_wal_hook(writer_, &Checkpointer::OnCommit, this);
  thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Checkpointer::~Checkpointer() {
  sqlite3_wal_hook(writer_, nullptr, nullptr);
  thread_.request_stop();
  thread_.join();
}

int Checkpointer::WholeCopies() {
  const std::scoped_lock lock(mutex_);
  return wholeCopies_;
}

// On the committing thread, which must not wait for the copy.
int Checkpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
  if (pages < kPages) return SQLITE_OK;
  auto& checkpointer = *static_cast<Checkpointer*>(self);
  {
    const std::scoped_lock lock(checkpointer.mutex_);
    checkpointer.due_ = true;
  }
  checkpointer.asked_.notify_one();
  return SQLITE_OK;
}

void Checkpointer::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (asked_.wait(lock, stop, [this] { return due_; })) {
    due_ = false;
    lock.unlock();
    const bool whole = Copy();
    lock.lock();
    if (whole) ++wholeCopies_;
  }
}

// Passive: it never waits for the writer, nor holds it up. What was committed meanwhile, the next
// commit asks for again, so the copies shrink until one takes it all. A failure (a full disk)
// loses nothing, as the journal keeps every commit until a copy succeeds.
bool Checkpointer::Copy() {
  int pages = 0;
  int copied = 0;
  if (sqlite3_wal_checkpoint_v2(handle_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages,
                                &copied) != SQLITE_OK) {
    qz::LogError("database: cannot copy the journal: {}", sqlite3_errmsg(handle_.get()));
    return false;
  }
  return pages >= 0 && copied == pages;
}

}  // namespace server
