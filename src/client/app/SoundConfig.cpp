/*
 * Reads the sound table into a map from id to file, and holds the preload list of each kind of
 * scene.
 */
#include "client/app/SoundConfig.h"

#include "rules/Lookup.h"
#include "rules/tables/CSVLoader.h"

namespace client {

SoundConfig::SoundConfig(const std::filesystem::path& table) {
  for (const qz::CsvRow& row : qz::CSVLoader::loadCSV(table)) {
    // Rows without a file are skipped; of two rows with one id, the later wins.
    if (std::string file = row.Text("file"); !file.empty()) files_[row.Int("id")] = std::move(file);
  }
}

const std::string* SoundConfig::GetSoundFile(int id) const { return qz::FindIn(files_, id); }

std::span<const int> PreloadedSounds(qz::SceneType scene) {
  using namespace sound;
  // Static, because the returned span only points at the array.
  static constexpr int kLogin[] = {kButton};
  static constexpr int kMain[] = {kButton, 54, 55, 56, 58, 59};
  static constexpr int kBattle[] = {kVictory, kDefeat, kPlace};
  switch (scene) {
    case qz::SceneType::Login:
      return kLogin;
    case qz::SceneType::Main:
      return kMain;
    case qz::SceneType::Battle:
      return kBattle;
    default:
      return {};
  }
}

}  // namespace client
