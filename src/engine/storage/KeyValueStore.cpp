/*
 * Keeps a map of strings in memory and rewrites the whole file from it on each change. The
 * constructor loads the file once, and reads are then served from the map alone. The typed getters
 * and setters all pass through the string ones, so the rules for saving live in SetString, Remove
 * and Save. The saved_ flag tells whether the file matches the map.
 */
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/storage/AtomicWrite.h"

namespace engine {
namespace {

// The file is a run of "key" "value" pairs in quotes, which carry any bytes.
std::optional<std::map<std::string, std::string>> ParsePairs(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  const auto readQuoted = [&](std::string& word) {
    // The quote is checked first because std::quoted would also accept a bare word.
    return (in >> std::ws).peek() == '"' && in >> std::quoted(word);
  };
  while (!(in >> std::ws).eof()) {
    std::string key;
    // The key is read before it is used as an index. A repeated key keeps its last value, and a
    // key without a value makes the whole text invalid.
    if (!readQuoted(key) || !readQuoted(values[key])) return std::nullopt;
  }
  return values;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? fallback : entry->second;
}

std::int64_t KeyValueStore::GetInt(const std::string& key, std::int64_t fallback) const {
  const std::string text = GetString(key);
  const char* const end = text.data() + text.size();
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12" gives 12, while "12px", an empty text and an absent key
  // give the fallback.
  return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

bool KeyValueStore::GetBool(const std::string& key, bool fallback) const {
  // The fallback travels as 0 or 1. Any integer but 0 reads as true, while the word "true" is not
  // a number and gives the fallback.
  return GetInt(key, fallback) != 0;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
  // An unchanged value is not written again, unless the last write failed; then setting it once
  // more is a new try.
  if (saved_ && Has(key) && GetString(key) == value) return true;
  values_[key] = value;
  return Save();
}

bool KeyValueStore::SetInt(const std::string& key, std::int64_t value) {
  return SetString(key, std::to_string(value));
}

bool KeyValueStore::SetBool(const std::string& key, bool value) { return SetInt(key, value); }

bool KeyValueStore::Remove(const std::string& key) {
  // Removing an absent key needs no write, unless an earlier write failed.
  return (values_.erase(key) == 0 && saved_) || Save();
}

void KeyValueStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  // New files are the owner's alone; one that an older game left open to others is closed.
  std::filesystem::permissions(
      file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  const auto text = ReadWholeFile(file_);
  if (auto values = text ? ParsePairs(*text) : std::nullopt) {
    values_ = std::move(*values);
    return;
  }
  // Reached both for a file that cannot be read and for one that cannot be parsed. The store stays
  // empty, and moving the file aside keeps the next Save from overwriting it.
  ReportProblem(ProblemKind::BrokenFile, file_.string());
  std::filesystem::rename(file_, file_.string() + ".broken", error);
}

bool KeyValueStore::Save() {
  std::ostringstream text;
  for (const auto& [key, value] : values_) {
    text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  }
  saved_ = WriteAtomically(file_, text.str());
  if (!saved_) LogError("cannot write {}", file_.string());
  return saved_;
}

}  // namespace engine
