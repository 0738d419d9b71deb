/*
 * Loads each .plist file below the resource folder as a particle effect and photographs the
 * effects in pages of a fixed grid. The test cuts the sorted file names into slices, and the
 * fixture clears the scene before it lays out the next slice. An effect fails the test if it is
 * already finished when created.
 */
#include "engine/Engine.h"
#include "engine/animation/ParticleManager.h"
#include "support/Folders.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr Color kBackground{52, 70, 122};

// A folder walk has no fixed order, so the set sorts the names and a page holds the same effects
// on each run.
std::set<std::string> ParticleFiles() {
  std::set<std::string> files;
  const std::filesystem::path resources = test::ResourceFolder();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    if (entry.path().extension() == ".plist")
      files.insert(entry.path().lexically_relative(resources));
  }
  return files;
}

class ParticleGallery : public test::EngineTest {
 protected:
  // Leaves pictures of one page of effects, early and late, in build/shots/.
  void Exhibit(std::span<const std::string> files, int page) {
    scene.RemoveAllChildren();
    scene.Add<Panel>(scene.GetSize(), kBackground);
    for (int cell = 0; const std::string& file : files) {
      // The middle of a cell as a share of the scene, with y growing upwards, so row 0 is at the
      // top. Cell 5 is column 1 of row 1: x = 1.5 / 4 = 0.375 and y = 1 - 1.5 / 2 = 0.25.
      const Vec2 ratio{(cell % kColumns + 0.5) / kColumns, 1 - (cell / kColumns + 0.5) / kRows};
      auto& system = scene.AddChild(ParticleManager::CreateParticle(file));
      EXPECT_FALSE(system.IsFinished()) << file;
      system.SetPosition(scene.GetSize().At(ratio));
      scene.AddAt<Label>(system.GetPosition() - Vec2{0, 140}, file);
      ++cell;
    }
    driver.Advance(0.25);
    driver.Screenshot(fmt::format("particles-{}-early", page));
    driver.Advance(0.75);
    driver.Screenshot(fmt::format("particles-{}-late", page));
  }
};

TEST_F(ParticleGallery, EveryEffectLoadsAndEmits) {
  const std::set<std::string> sorted = ParticleFiles();
  const std::vector<std::string> files(sorted.begin(), sorted.end());
  std::span rest(files);
  for (int page = 1; !rest.empty(); ++page) {
    // The last page may be short, and first() must not ask for more than is left.
    const std::size_t count = std::min<std::size_t>(rest.size(), kColumns * kRows);
    Exhibit(rest.first(count), page);
    rest = rest.subspan(count);
  }
}

}  // namespace
}  // namespace engine
