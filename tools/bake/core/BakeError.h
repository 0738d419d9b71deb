// What is wrong with a source file. It ends the step that met it, and is shown to the author.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
 public:
  explicit BakeError(const std::string& report) : std::runtime_error(report) {}
  BakeError(const std::filesystem::path& file, const std::string& problem)
      : BakeError(file.string() + ": " + problem) {}
  BakeError(const std::filesystem::path& file, int line, const std::string& problem)
      : BakeError(file.string() + ":" + std::to_string(line) + ": " + problem) {}
};

// Runs `work` and blames on `place` whatever failure does not name a file yet.
template <typename Work>
auto Blaming(const std::string& place, Work&& work) {
  try {
    return work();
  } catch (const BakeError&) {
    throw;
  } catch (const std::exception& error) {
    throw BakeError(place + ": " + error.what());
  }
}

}  // namespace bake
