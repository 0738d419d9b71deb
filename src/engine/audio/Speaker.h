// The sound card: numbered channels for effects, and one stream of music.
#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

class Speaker {
 public:
  static constexpr int kChannels = 32;
  // Decoded samples. Whoever plays them keeps them until they have ended.
  using Samples = std::shared_ptr<Mix_Chunk>;

  // Null, and logged, when there is no sound card.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Null when the file cannot be decoded.
  Samples Decode(const std::filesystem::path& file);
  void Play(int channel, const Samples& samples, bool loop, float volume);
  void Stop(int channel);
  bool IsBusy(int channel) const;

  bool PlayMusic(const std::filesystem::path& file, float volume);
  void StopMusic();

  // For all that plays now.
  void SetPaused(bool paused);

 private:
  // The stream of music that plays; Speaker.cpp, which knows the mixer's types, says what it is.
  struct Music;

  Speaker() = default;

  std::unique_ptr<Music> music_;
};

}  // namespace engine
