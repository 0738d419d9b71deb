// Plays music and sound effects. Without a sound card it stays silent and keeps the same books.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Package;

// Names one playing of a sound; never reused.
enum class SoundHandle : std::uint32_t {};

// A class of sounds of which only so many play at once.
struct AudioProfile {
  std::string name;
  int maxInstances = 0;  // 0 is no limit
};

class Audio {
 public:
  // Later: silent until OpenDevice, which opening the sound card can otherwise hold up a while.
  enum class Output { Device, Later, Silent };

  // Sounds are named as in "Sound/ui/tap.mp3". The package must outlive this object.
  explicit Audio(const Package& package, Output output = Output::Device);
  // For Output::Later: from now on what is played is heard, and the music that plays goes on there.
  void OpenDevice();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Nothing when the profile is full or the sound is missing, which is logged.
  std::optional<SoundHandle> Play(const std::string& name, bool loop = false, float volume = 1,
                                  const AudioProfile& profile = {});
  // Streams a piece in a loop, in place of the one playing.
  std::optional<SoundHandle> PlayMusic(const std::string& name, float volume = 1);
  void Stop(SoundHandle handle);
  void StopAll();
  // Pauses what plays now; a sound started afterwards is heard.
  void PauseAll();
  void ResumeAll();

  // Call once a frame with the real seconds passed: sounds that have ended free their places.
  void Update(double seconds);

  void Preload(const std::string& name);
  // A sound that is playing plays to its end.
  void Unload(const std::string& name);
  void UnloadAll();

  bool Exists(const std::string& name) const;
  bool IsLoaded(const std::string& name) const;
  bool IsPlaying(SoundHandle handle) const;
  bool IsPaused() const;
  // The names of all that plays, music included, oldest first.
  std::vector<std::string> Playing() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
