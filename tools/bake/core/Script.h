// The line-based sources (rigs and sounds): blocks of statements, each a line of words.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "bake/core/Files.h"

namespace bake {

using Words = std::span<const std::string>;

struct Statement {
  fs::path file;
  int line = 0;
  std::vector<std::string> words;  // never empty

  std::string Place() const { return file.string() + ":" + std::to_string(line); }
};

// A line that is not indented, and the indented lines below it.
struct Block {
  Statement head;
  std::vector<Statement> body;
};

// The blocks of all files of that extension below `folder`. A "#" that starts a line or stands
// alone begins a comment, and ";" is always a word of its own.
std::vector<Block> ReadScripts(const fs::path& folder, std::string_view extension);

// These throw std::invalid_argument, to be blamed on a statement by the caller.
const std::string& WordAt(Words words, std::size_t index, std::string_view what);
[[noreturn]] void RejectWord(std::string_view word, std::string_view expected);

// The entry of a table of keywords; an unknown word is rejected with a list of the known ones.
template <typename Value>
const Value& LookUp(const std::map<std::string, Value>& table, const std::string& word) {
  if (const auto entry = table.find(word); entry != table.end()) return entry->second;
  std::string known = "one of:";
  for (const auto& entry : table) known += " " + entry.first;
  RejectWord(word, known);
}

// A "name=value" word; a bare name has an empty value.
struct Option {
  explicit Option(const std::string& word);
  std::string name;
  std::string value;
};

}  // namespace bake
