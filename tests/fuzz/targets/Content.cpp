// Tables and layouts.

#include "engine/Engine.h"
#include "engine/files/Package.h"
#include "engine/storage/AtomicWrite.h"
#include "fuzz/Target.h"
#include "rules/GameTables.h"
#include "support/Folders.h"
#include "support/engine/Driver.h"

namespace fuzz {
namespace {

// Keeps the seeds short; the cut may fall inside a row.
constexpr std::size_t kSeedLength = 1500;

std::vector<std::filesystem::path> FilesOf(const char* folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(test::ResourceFolder() / folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directories are listed in no fixed order, so sorting keeps the order of the seeds the same
  // between runs.
  std::ranges::sort(files);
  return files;
}

// The input's first line names the table that the rest is.
void LoadTable(std::string_view input) {
  // Without a line break the whole input is the name and the text is empty: for "ab" end is 2, and
  // the second min keeps the start at 2 instead of 3, which substr would reject.
  const std::size_t end = std::min(input.find('\n'), input.size());
  const std::string text(input.substr(std::min(end + 1, input.size())));
  const auto tables = qz::GameTables::FromTexts({{std::string(input.substr(0, end)), text}});

  // The lookups must cope with whatever was loaded, also for a negative or very high number of
  // stars.
  for (const int stars : {-1, 0, 20, 1000}) tables->commanders.GetRankInfoByStar(stars);
  tables->commanders.GetRandomName([](int count) { return count; }, 7);
  tables->words.ReplaceSensitive("aaaaaaaaaaaaaaaa 双王之战");
  // Soldiers come from one table and their strength from another, while the input fills just one.
  for (const auto& [id, unit] : tables->actors.GetSoldierInfos()) {
    tables->strong.GetUnitFinalInfo(id, 3);
  }
}

std::vector<std::string> TableSeeds() {
  std::vector<std::string> seeds;
  for (const auto& file : FilesOf("Config")) {
    if (file.extension() == ".json") continue;
    // The same form that LoadTable takes apart: name, line break, text.
    seeds.push_back(file.filename().string() + '\n' +
                    engine::ReadWholeFile(file).value().substr(0, kSeedLength));
  }
  return seeds;
}

// A director of its own each time, as layouts are read only once.
void ShowLayout(std::string_view input) {
  static const test::TempFolder folder;
  // Each input overwrites the same file. The overlay has to be in place before LoadLayout asks for
  // it by name.
  engine::WriteAtomically(folder.path() / "Layout/Fuzzed.json", input);
  engine::Director director(test::OffscreenConfig());
  director.GetPackage().AddOverlay(folder.path());

  auto& scene = director.ReplaceScene(engine::Make<engine::Scene>());
  scene.AddChild(engine::LoadLayout("Fuzzed")).SetSize({800, 600});
  director.GetInput().TouchDown({400, 300});
  // A drag of 20 across and 100 along y, with a step before the release so that the widgets see it
  // while it is held.
  director.GetInput().TouchMove({380, 200});
  director.Step(0.1);
  director.GetInput().TouchUp({380, 200});
  director.Step(0.1);
}

std::vector<std::string> LayoutSeeds() {
  std::vector<std::string> seeds;
  for (const auto& file : FilesOf("Layout")) seeds.push_back(engine::ReadWholeFile(file).value());
  return seeds;
}

}  // namespace

const Target kTables{"tables", LoadTable, TableSeeds};
const Target kLayouts{"layouts", ShowLayout, LayoutSeeds};

}  // namespace fuzz
