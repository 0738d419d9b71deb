// Which file each sound id plays ("Config/sound.csv"), and the ids that the interface knows.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "rules/enums/InterfaceEnums.h"

namespace client {

namespace sound {
inline constexpr int kNone = 0;
inline constexpr int kLoginMusic = 1;
inline constexpr int kMenuMusic = 2;
inline constexpr int kBattleMusic = 8;
inline constexpr int kVictory = 51;
inline constexpr int kDefeat = 52;
inline constexpr int kButton = 53;
inline constexpr int kPlace = 57;
inline constexpr int kAchievement = 62;
inline constexpr int kReward = 64;
// Calls of the battle's field: drums, horn, alarm and all clear.
inline constexpr int kFieldCalls[] = {2101, 2102, 2103, 2104};
}  // namespace sound

class SoundConfig {
 public:
  explicit SoundConfig(const std::filesystem::path& table);

  // Null for an id without a file.
  const std::string* GetSoundFile(int id) const;

 private:
  std::map<int, std::string> files_;
};

// The interface sounds that a kind of scene keeps loaded.
std::span<const int> PreloadedSounds(qz::SceneType scene);

}  // namespace client
