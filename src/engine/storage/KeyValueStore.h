// Small settings that last across runs. Every change is written at once, atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Values are kept as text, so a number stored as text reads as a number and the other way round.
// A value that does not read as the type asked for gives the fallback.
class KeyValueStore {
 public:
  // A missing file is an empty store. A broken one is logged and set aside as "<file>.broken".
  explicit KeyValueStore(std::filesystem::path file);

  bool Has(const std::string& key) const { return values_.contains(key); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;

  // False, and logged, when the file cannot be written; the value then holds for this run only.
  bool SetString(const std::string& key, const std::string& value);
  bool SetInt(const std::string& key, std::int64_t value);
  bool SetBool(const std::string& key, bool value);
  bool Remove(const std::string& key);

 private:
  void Load();
  bool Save();

  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
  bool saved_ = true;
};

}  // namespace engine
