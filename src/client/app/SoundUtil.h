// Plays music and effects by sound id, and keeps the player's two switches.
#pragma once

#include <optional>
#include <set>

#include "client/app/Global.h"
#include "client/app/Prelude.h"
#include "client/app/SoundConfig.h"
#include "engine/audio/Audio.h"

namespace client {

class SoundUtil {
 public:
  // With Audio::Output::Later the sound card opens once the window shows its first picture.
  SoundUtil(const Package& package, Audio::Output output);
  static SoundUtil& GetInstance();

  // Nothing when effects are off, the id is 0, or as many of this type play as it allows.
  std::optional<SoundHandle> PlaySound(int id, bool loop = false,
                                       qz::SoundType type = qz::SoundType::Normal);
  void StopSound(std::optional<SoundHandle> handle);
  // The piece is remembered while the music is off.
  void PlayMusic(int id);
  void StopMusic();
  void StopAll();

  bool IsMusicOn() const { return musicOn_; }
  bool IsSoundOn() const { return effectsOn_; }
  void SwitchMusic(bool on);
  void SwitchSound(bool on);

  // Pauses are counted: all audio goes on when the last one is lifted.
  void Pause();
  void Resume();

  void PreloadSound(int id);
  void PreloadMusic(int id);
  void UnloadSound(int id);
  void UnloadAllSound();

  const Audio& GetAudio() const { return audio_; }

 private:
  // Null for 0, and for an id without a file, which is reported.
  const std::string* FileOf(int id) const;

  SoundConfig config_;
  Audio audio_;
  bool musicOn_;
  bool effectsOn_;
  int pauses_ = 0;
  int musicId_ = sound::kNone;
  std::optional<SoundHandle> music_;
  std::set<int> preloaded_;
  Token tick_;
  Token background_;
  Token foreground_;
  Token opening_;
};

inline constexpr Global<SoundUtil> G_SoundUtil;

}  // namespace client
