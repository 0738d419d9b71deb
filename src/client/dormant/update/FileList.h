// The list of a release's files. It is JSON, and is only ever read as data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client {

struct FileList {
  struct File {
    std::string name;
    std::string code;  // see Launcher::fileDataMd5
    std::uint64_t size = 0;
  };

  // Nothing for a text of another form, or with a name that leads out of the update folder.
  static std::optional<FileList> Parse(const std::string& text);
  const File* Find(const std::string& name) const;

  std::string version;
  std::vector<std::string> dirPaths;
  std::vector<File> fileInfoList;
};

}  // namespace client
