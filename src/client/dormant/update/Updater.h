// One attempt at bringing the update folder up to the server's release. Nothing is written before
// the list's signature has been checked, and nothing is installed before every file's digest has.
#pragma once

#include <deque>
#include <functional>

#include "client/app/Prelude.h"
#include "client/dormant/update/Launcher.h"

namespace client {

class Updater {
 public:
  struct Listener {
    std::function<void(double percent)> progress;
    std::function<void()> upToDate;
    std::function<void()> installed;
    std::function<void(Launcher::UpdateRetType code)> failed;
  };

  // Destruction abandons the attempt.
  explicit Updater(Listener listener);

  void Start();

 private:
  void Fetch(Launcher::RequestType kind, const std::string& name,
             std::function<void(const std::string& data)> then);
  void OnList(const std::string& text, const std::string& signature);
  void PlanDownloads();
  void DownloadNext();
  void OnFile(const std::string& data);
  void ShowProgress(std::uint64_t currentBytes) const;
  bool Install();
  void Fail(Launcher::UpdateRetType code);
  // Where a file waits until it is installed.
  Launcher::Path Staged(const std::string& name) const;

  Listener listener_;
  Launcher::Path folder_;
  FileList current_;
  FileList next_;
  std::deque<FileList::File> downloads_;
  std::vector<std::string> staged_;
  std::uint64_t totalBytes_ = 0;
  std::uint64_t finishedBytes_ = 0;
  Token request_;
};

}  // namespace client
