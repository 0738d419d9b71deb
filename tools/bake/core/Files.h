// Reading, writing and listing files. Failures throw BakeError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

// Both make the folders they need, and replace `file` in one step: nobody sees half of it.
void WriteFile(const fs::path& file, std::string_view bytes);
void LinkOrCopyFile(const fs::path& from, const fs::path& file);

// The files below `folder` with that extension (".svg"; empty for all), sorted, hidden ones left
// out.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension = {});

}  // namespace bake
