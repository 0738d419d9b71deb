// The three effect tables, and the lengths of the skeletal clips that time them. It never changes
// once loaded, so the battles of one process share it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/FileLocator.h"
#include "battle/effect/EffectInfo.h"

namespace battle {

class EffectConfigManager {
 public:
  // Reads the files under Config/ of a resource folder, and logs its problems.
  static EffectConfigManager Load(const FileLocator& locate);
  // Takes the files' texts by name, such as "EffectConfig.json"; one that is left out is empty.
  static EffectConfigManager FromTexts(const std::map<std::string, std::string>& files);

  // Null for an unknown id, and for 0, which stands for no effect.
  const EffectInfo* GetInfo(int id) const;
  const std::map<int, EffectInfo>& GetInfos() const { return rows_; }
  // In seconds.
  std::optional<double> FindClipLength(const std::string& file, const std::string& clip) const;
  // Each names a file and a row. A row that cannot be read or would never finish entering is left
  // out; one that only names a missing effect is kept.
  const std::vector<std::string>& GetProblems() const { return problems_; }

 private:
  void ReadTable(const std::string& file, const std::string& text);
  void ReadClipLengths(const std::string& text);
  void RefuseCycles();
  void CheckReferences();
  void Report(int id, const std::string& message);

  std::map<int, EffectInfo> rows_;
  std::map<std::pair<std::string, std::string>, double> clipLengths_;
  std::vector<std::string> problems_;
};

}  // namespace battle
