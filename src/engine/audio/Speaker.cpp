#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kEveryChannel = -1;

int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

struct Speaker::Music {
  explicit Music(Mix_Music* stream) : stream(stream) {}
  ~Music() { Mix_FreeMusic(stream); }
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  Mix_Music* const stream;
};

std::unique_ptr<Speaker> Speaker::Open() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    LogInfo("playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
  StopMusic();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Samples Speaker::Decode(const std::filesystem::path& file) {
  return {Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
}

void Speaker::Play(int channel, const Samples& samples, bool loop, float volume) {
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, samples.get(), loop ? kForEver : 0);
}

void Speaker::Stop(int channel) { Mix_HaltChannel(channel); }

bool Speaker::IsBusy(int channel) const { return Mix_Playing(channel) != 0; }

bool Speaker::PlayMusic(const std::filesystem::path& file, float volume) {
  StopMusic();
  Mix_Music* const stream = Mix_LoadMUS(file.c_str());
  Mix_VolumeMusic(MixerVolume(volume));
  if (!stream) return false;
  music_ = std::make_unique<Music>(stream);
  return Mix_PlayMusic(stream, kForEver) == 0;
}

void Speaker::StopMusic() { music_.reset(); }

void Speaker::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(kEveryChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kEveryChannel);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
