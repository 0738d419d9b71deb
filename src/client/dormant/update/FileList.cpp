/*
 * Reads the list in two stages: first the JSON is turned into fields, then each folder and file
 * name is tested before a list is handed out. JSON errors on the way, such as a missing key, end
 * in the catch as nothing, so a caller sees a complete list or none.
 */
#include "client/dormant/update/FileList.h"

#include <nlohmann/json.hpp>

#include "client/net/HttpClient.h"
#include "rules/UntrustedJson.h"

namespace client {
namespace {

// Joining an absolute path to a folder would discard the folder, so only relative ones pass. Dots
// are compared piece by piece: "a..b/c" passes, "res/../x" does not.
bool StaysInside(const std::string& name) {
  const std::filesystem::path path = name;
  const auto isDots = [](const auto& piece) { return piece == ".." || piece == "."; };
  return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
         std::ranges::none_of(path, isDots);
}

}  // namespace

std::optional<FileList> FileList::Parse(const std::string& text) try {
  nlohmann::json json;
  if (!qz::ParseUntrustedJson(text, json, {.maxBytes = kFileListBytes})) return std::nullopt;
  // Kept as JSON text, so 7 and "7" are different versions.
  FileList list{.version = json.at("version").dump()};
  for (const auto& folder : json.at("dirPaths")) list.dirPaths.push_back(folder.at("name"));
  for (const auto& file : json.at("fileInfoList")) {
    list.fileInfoList.push_back(
        {file.at("name"), file.value("code", ""), file.value("size", std::uint64_t{0})});
  }
  const bool safe = std::ranges::all_of(list.dirPaths, StaysInside) &&
                    std::ranges::all_of(list.fileInfoList, StaysInside, &File::name);
  return safe ? std::optional(std::move(list)) : std::nullopt;
} catch (const nlohmann::json::exception&) {
  return std::nullopt;
}

const FileList::File* FileList::Find(const std::string& name) const {
  const auto found = std::ranges::find(fileInfoList, name, &File::name);
  return found == fileInfoList.end() ? nullptr : &*found;
}

}  // namespace client
