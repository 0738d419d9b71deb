/*
 * Loads the effect tables and the clip lengths into maps that are only read afterwards. Load
 * fetches the texts and hands them to FromTexts, which stores acceptable rows by id, drops those
 * that would start themselves on entering, and then checks what the remaining rows name. Faults
 * found on the way gather in problems_, which Load also logs.
 */
#include "battle/effect/EffectConfigManager.h"

#include <fmt/format.h>

#include <set>

#include "battle/effect/EffectTableReader.h"
#include "rules/Log.h"
#include "rules/Lookup.h"
#include "rules/tables/CSVLoader.h"

namespace battle {
namespace {

using qz::AttributeType;

constexpr const char* kBattleTable = "EffectConfig.json";
constexpr const char* kMapTable = "EffectConfig2.json";
constexpr const char* kInterfaceTable = "EffectConfigUI.json";
constexpr const char* kClipTable = "animation.csv";
constexpr int kFirstMapEffect = 2000;
constexpr int kFirstInterfaceEffect = 10000;

// The id alone decides the table: 1999 belongs to EffectConfig.json, 2000 to 9999 to
// EffectConfig2.json, 10000 and up to EffectConfigUI.json.
std::string TableOf(int id) {
  if (id >= kFirstInterfaceEffect) return kInterfaceTable;
  return id >= kFirstMapEffect ? kMapTable : kBattleTable;
}

// Tells whether a record can end in the moment it starts. A kind without a case counts as over at
// once, so a new kind that takes time needs one here.
bool CanBeOverAtOnce(const AttributeInfo& record) {
  switch (record.type) {
    case AttributeType::Animate:
      return record.loop;
    case AttributeType::Follow:
      return record.time == kWithoutEnd;
    case AttributeType::Revolve:
      return record.revolveType == qz::RevolveType::Forever;
    case AttributeType::Rotate:
      return record.rotateType == RotateType::Random || record.rotateType == RotateType::Forever;
    case AttributeType::Collide:
    case AttributeType::Delay:
    case AttributeType::Fade:
    case AttributeType::Move:
    case AttributeType::Parabola:
    case AttributeType::RemoveAttri:
    case AttributeType::Scale:
    case AttributeType::SinMove:
    case AttributeType::Track:
    case AttributeType::Turn:
      return false;
    default:
      return true;
  }
}

// Visible never holds up the next record, whatever its timeNext. Any other kind needs a timeNext
// of -1 and an instant end; a timeNext of 0 does not qualify.
bool CanReleaseAtOnce(const AttributeInfo& record) {
  return record.type == AttributeType::Visible ||
         (record.timeNext == kWhenOver && CanBeOverAtOnce(record));
}

enum class Reach { OnEntering, Ever };

// The members of a row, and what its NewEffect records start.
std::vector<int> EffectsStartedBy(const EffectInfo& row, Reach reach) {
  std::vector<int> ids;
  for (const EffectMemberInfo& member : row.members) ids.push_back(member.id);
  for (const AttributeInfo& record : row.attrs) {
    if (record.type == AttributeType::NewEffect) ids.push_back(record.newID);
    // Tested after the id is taken, so a NewEffect that holds up the timeline still counts. For
    // NewEffect 5 (timeNext -1), Delay, NewEffect 7, OnEntering yields 5, and Ever yields 5 and 7.
    if (reach == Reach::OnEntering && !CanReleaseAtOnce(record)) break;
  }
  return ids;
}

// Only a path back to the start counts: if 1 starts 2 and 2 starts 2, the answer is true for 2
// alone. The visited set ends the walk from 1, which would otherwise circle in 2.
bool EntersItself(const std::map<int, EffectInfo>& rows, const EffectInfo& start) {
  std::set<int> visited;
  std::vector<int> open = EffectsStartedBy(start, Reach::OnEntering);
  while (!open.empty()) {
    const int id = open.back();
    open.pop_back();
    if (id == start.id) return true;
    const EffectInfo* row = qz::FindIn(rows, id);
    if (!row || !visited.insert(id).second) continue;
    for (const int next : EffectsStartedBy(*row, Reach::OnEntering)) open.push_back(next);
  }
  return false;
}

}  // namespace

EffectConfigManager EffectConfigManager::Load(const FileLocator& locate) {
  std::map<std::string, std::string> files;
  for (const char* file : {kBattleTable, kMapTable, kInterfaceTable, kClipTable}) {
    files[file] = qz::ReadWholeFile(locate(std::string("Config/") + file)).value_or("");
  }
  EffectConfigManager config = FromTexts(files);
  for (const std::string& problem : config.problems_) qz::LogWarning("{}", problem);
  return config;
}

EffectConfigManager EffectConfigManager::FromTexts(
    const std::map<std::string, std::string>& files) {
  EffectConfigManager config;
  for (const char* table : {kBattleTable, kMapTable, kInterfaceTable}) {
    if (const std::string* text = qz::FindIn(files, table)) config.ReadTable(table, *text);
  }
  if (const std::string* text = qz::FindIn(files, kClipTable)) config.ReadClipLengths(*text);
  // Cycles go first, so that a kept row naming a refused one is reported as naming a missing
  // effect.
  config.RefuseCycles();
  config.CheckReferences();
  return config;
}

const EffectInfo* EffectConfigManager::GetInfo(int id) const {
  const EffectInfo* row = qz::FindIn(rows_, id);
  if (!row && id != 0) qz::LogDebug("effect not exist:{}", id);
  return row;
}

std::optional<double> EffectConfigManager::FindClipLength(const std::string& file,
                                                          const std::string& clip) const {
  const double* length = qz::FindIn(clipLengths_, std::pair(file, clip));
  return length ? std::optional(*length) : std::nullopt;
}

void EffectConfigManager::ReadTable(const std::string& file, const std::string& text) {
  const auto report = [&](const std::string& message) {
    problems_.push_back(file + ": " + message);
  };
  for (EffectInfo& row : ReadEffectTable(text, report)) {
    // Copied before the move below, because emplace may empty the row even when the id is taken.
    const int id = row.id;
    if (id == 0 || TableOf(id) != file) {
      // Names the file being read. Report derives the file from the id, so a 2003 found in
      // EffectConfig.json would be blamed on EffectConfig2.json.
      report(fmt::format("effect {}: this table does not serve that id", id));
    } else if (!rows_.emplace(id, std::move(row)).second) {
      Report(id, "repeats the id of an earlier row");
    }
  }
}

void EffectConfigManager::ReadClipLengths(const std::string& text) {
  for (const qz::CsvRow& row : qz::CSVLoader::Parse(text)) {
    // A repeated pair overwrites the earlier length, whereas among effects the first row wins.
    clipLengths_[{row.Text("file"), row.Text("animation")}] = row.Number("length");
  }
}

void EffectConfigManager::RefuseCycles() {
  // Collected first, as erasing inside the loop would invalidate its iterator. It also judges each
  // row against the full table: with 1 and 2 starting each other, erasing 1 early would let 2
  // pass.
  std::vector<int> refused;
  for (const auto& [id, row] : rows_) {
    if (EntersItself(rows_, row)) refused.push_back(id);
  }
  for (const int id : refused) {
    Report(id, "starts itself on entering, through members or leading NewEffect records");
    rows_.erase(id);
  }
}

void EffectConfigManager::CheckReferences() {
  for (const auto& [id, row] : rows_) {
    for (const int started : EffectsStartedBy(row, Reach::Ever)) {
      if (!rows_.contains(started)) Report(id, fmt::format("names the missing effect {}", started));
    }
  }
}

void EffectConfigManager::Report(int id, const std::string& message) {
  problems_.push_back(fmt::format("{}: effect {}: {}", TableOf(id), id, message));
}

}  // namespace battle
