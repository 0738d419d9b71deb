/*
 * Plays effects on numbered channels and one stream of music through SDL_mixer, whose functions
 * are found by name at run time. Speaker::Open fills the table of functions, starts SDL's audio
 * and opens the device, in that order, and the destructor undoes the last two in reverse. Calls to
 * the mixer go through the shared pointer mix, which Open sets, so nothing else here works before
 * it has succeeded.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kEveryChannel = -1;
constexpr int kNoTimeLimit = -1;

// Clamps, then cuts off the fraction: with a maximum of 128, 0.5 gives 64 and 1.7 gives 128. The
// lower bound matters too, as SDL_mixer takes -1 as a question about the volume and changes
// nothing.
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

// The mixer, with the decoders and the synthesiser that it brings, loads with the first speaker.
struct Mixer {
  static const Mixer* Load() {
    // Both are built on the first call only, so a failed load is not tried again. The library
    // comes first so that it outlives the table filled from it.
    static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    static const Mixer mixer(library);
    return mixer.found ? &mixer : nullptr;
  }

  // The chain stops at the first name that is not found and leaves the later pointers unset, so
  // Load hands out the table only when found is true.
  explicit Mixer(const SharedLibrary& library)
      : found(library.Find("Mix_OpenAudio", OpenAudio) &&
              library.Find("Mix_AllocateChannels", AllocateChannels) &&
              library.Find("Mix_CloseAudio", CloseAudio) &&
              library.Find("Mix_LoadWAV_RW", LoadWAV_RW) &&
              library.Find("Mix_FreeChunk", FreeChunk) && library.Find("Mix_Volume", Volume) &&
              library.Find("Mix_PlayChannelTimed", PlayChannelTimed) &&
              library.Find("Mix_HaltChannel", HaltChannel) &&
              library.Find("Mix_Playing", Playing) && library.Find("Mix_LoadMUS", LoadMUS) &&
              library.Find("Mix_FreeMusic", FreeMusic) &&
              library.Find("Mix_VolumeMusic", VolumeMusic) &&
              library.Find("Mix_PlayMusic", PlayMusic) && library.Find("Mix_Pause", Pause) &&
              library.Find("Mix_PauseMusic", PauseMusic) && library.Find("Mix_Resume", Resume) &&
              library.Find("Mix_ResumeMusic", ResumeMusic)) {}

  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_VolumeMusic) VolumeMusic;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_Pause) Pause;
  decltype(&::Mix_PauseMusic) PauseMusic;
  decltype(&::Mix_Resume) Resume;
  decltype(&::Mix_ResumeMusic) ResumeMusic;
  // Stays last: its initialiser fills the pointers above, and a default value on a member after it
  // would wipe what was found.
  const bool found;
};

// Set by the first speaker to open; a speaker exists only once it is.
const Mixer* mix = nullptr;

}  // namespace

struct Speaker::Music {
  explicit Music(Mix_Music* stream) : stream(stream) {}
  ~Music() { mix->FreeMusic(stream); }
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  Mix_Music* const stream;
};

std::unique_ptr<Speaker> Speaker::Open() {
  mix = Mixer::Load();
  if (!mix) {
    LogInfo("playing without sound: the mixer cannot be loaded");
    return nullptr;
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The device is tried only once the subsystem has started.
  if (!started || mix->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    LogInfo("playing without sound: {}", SDL_GetError());
    // SDL counts the starts of a subsystem, so only a start that succeeded is paired with a quit.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->AllocateChannels(kChannels);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
  // The member music_ would otherwise be destroyed after this body, and so free its stream when
  // the mixer had already closed.
  StopMusic();
  mix->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Samples Speaker::Decode(const std::filesystem::path& file) {
  // The mixer closes the file itself, and the last holder of the samples frees them through the
  // deleter.
  return {mix->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), /*freesrc=*/1), mix->FreeChunk};
}

void Speaker::Play(int channel, const Samples& samples, bool loop, float volume) {
  mix->Volume(channel, MixerVolume(volume));
  // The mixer counts repeats after the first playing, so 0 plays once and -1 loops without end.
  mix->PlayChannelTimed(channel, samples.get(), loop ? kForEver : 0, kNoTimeLimit);
}

void Speaker::Stop(int channel) { mix->HaltChannel(channel); }

bool Speaker::IsBusy(int channel) const { return mix->Playing(channel) != 0; }

bool Speaker::PlayMusic(const std::filesystem::path& file, float volume) {
  // The old stream goes before the new one loads, so a file that fails to load leaves silence.
  StopMusic();
  Mix_Music* const stream = mix->LoadMUS(file.c_str());
  mix->VolumeMusic(MixerVolume(volume));
  if (!stream) return false;
  // Owned before it starts: if starting fails, the stream is still freed by the next StopMusic.
  music_ = std::make_unique<Music>(stream);
  return mix->PlayMusic(stream, kForEver) == 0;
}

void Speaker::StopMusic() { music_.reset(); }

void Speaker::SetPaused(bool paused) {
  if (paused) {
    mix->Pause(kEveryChannel);
    mix->PauseMusic();
  } else {
    mix->Resume(kEveryChannel);
    mix->ResumeMusic();
  }
}

}  // namespace engine
