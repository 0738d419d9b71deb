// Copies the database's write-ahead journal back into its file, on a thread and a connection of
// its own, so that the two syncs of the disk that each copy costs keep no commit waiting. A commit
// asks for a copy once the journal holds `kPages`; the copy takes what it can without waiting for
// the writer, and the journal starts over at the first commit after a copy that took it all.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace server {

class Checkpointer {
 public:
  static constexpr int kPages = 1000;

  // Opens a connection of its own to `file`, whose journal `writer` writes, and takes over the
  // copies that its commits would make themselves. Throws Failure.
  Checkpointer(const std::filesystem::path& file, sqlite3* writer);
  // Stops after the copy under way; `writer` copies the rest when it closes.
  ~Checkpointer();

  // How many copies have taken the whole journal; for tests.
  int WholeCopies();

 private:
  struct Close {
    void operator()(sqlite3* handle) const;
  };

  static int OnCommit(void* self, sqlite3* writer, const char* database, int pages);
  void Run(const std::stop_token& stop);
  bool Copy();  // true when it took the whole journal

  sqlite3* const writer_;
  std::unique_ptr<sqlite3, Close> handle_;
  std::mutex mutex_;
  std::condition_variable_any asked_;
  bool due_ = false;
  int wholeCopies_ = 0;
  std::jthread thread_;  // last, so that it stops before what it uses goes
};

}  // namespace server
