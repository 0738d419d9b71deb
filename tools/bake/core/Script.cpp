/*
 * Cuts script files into lines, lines into words, and groups the lines into blocks by their
 * indentation. Each statement keeps its file and line, with which callers complete the plain
 * std::invalid_argument that the word helpers throw.
 */
#include "bake/core/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// Expects a trimmed line. "a;b # c" gives "a", ";" and "b", while a word such as "#fff" within a
// line is kept.
std::vector<std::string> WordsOf(std::string_view line) {
  if (line.starts_with('#')) return {};
  std::string spaced;
  for (const char letter : line) spaced += letter == ';' ? " ; " : std::string(1, letter);
  std::vector<std::string> words = Split(spaced);
  words.erase(std::ranges::find(words, "#"), words.end());
  return words;
}

void ReadScript(const fs::path& file, std::vector<Block>& blocks) {
  // Keeps an indented line at the top of this file from joining the last block of the previous
  // one.
  const std::size_t firstBlock = blocks.size();
  std::istringstream text(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    Statement statement{file, ++number, WordsOf(Trim(line))};
    if (statement.words.empty()) continue;
    // Looks at the untrimmed line, which cannot be empty here because it has words.
    if (kSpaces.find(line.front()) == std::string_view::npos) {
      blocks.push_back({std::move(statement), {}});
    } else if (blocks.size() > firstBlock) {
      blocks.back().body.push_back(std::move(statement));
    } else {
      throw BakeError(file, number, "this line is indented, but under nothing");
    }
  }
}

}  // namespace

std::vector<Block> ReadScripts(const fs::path& folder, std::string_view extension) {
  std::vector<Block> blocks;
  for (const fs::path& file : ListFiles(folder, extension)) ReadScript(file, blocks);
  return blocks;
}

const std::string& WordAt(Words words, std::size_t index, std::string_view what) {
  if (index >= words.size()) throw std::invalid_argument(fmt::format("{} is missing", what));
  return words[index];
}

void RejectWord(std::string_view word, std::string_view expected) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", word, expected));
}

Option::Option(const std::string& word) {
  // Cuts at the first "=", so "a=b=c" has the value "b=c".
  std::tie(name, value) = Cut(word, '=').value_or(std::pair{word, std::string()});
}

}  // namespace bake
