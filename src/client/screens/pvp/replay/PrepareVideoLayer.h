// Dims the screen while a replay is read from the cache or downloaded, then starts it.
#pragma once

#include <filesystem>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

class PrepareVideoLayer final : public BaseDlg {
 public:
  explicit PrepareVideoLayer(const screen::PrepareVideo& request)
      : BaseDlg(request.kId), path_(request.path) {}

 private:
  struct Replay;

  void onEnter() override;
  void ReadCached(const std::filesystem::path& file);
  void Download(const std::filesystem::path& file);
  void Start(Replay replay);
  void Fail(const std::string& reason);

  std::string path_;
};

}  // namespace client
