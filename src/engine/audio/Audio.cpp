/*
 * Keeps a list of voices, one for each sound playing, and drives the speaker alongside it when
 * there is one. Play and PlayMusic add voices, StopIf is the one way they leave, and Update lets
 * ended effects go as frames pass. Effects are kept by name in sounds, while music is streamed
 * from its file and takes none of the numbered channels.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/audio/OggLength.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Problems.h"
#include "engine/files/Package.h"

namespace engine {
namespace {

// Outside the range that FreeChannel searches, so music never uses up a place for an effect.
constexpr int kMusicChannel = -1;
// Taking seconds from infinity leaves infinity, so a looping voice never runs out by the clock.
constexpr double kEndless = std::numeric_limits<double>::infinity();

struct Sound {
  double seconds = 0;
  Speaker::Samples samples;  // null without a speaker
};

// A voice holds the samples itself, so Unload can drop the Sound while it plays. The name and
// volume let OpenDevice start the music on a speaker that was opened later.
struct Voice {
  SoundHandle handle;
  std::string name;
  std::string profile;
  int channel;
  double secondsLeft;
  Speaker::Samples samples;
  float volume = 1;
  bool paused = false;
};

}  // namespace

struct Audio::State {
  std::filesystem::path FileOf(const std::string& name) const {
    // Whatever extension the name has, the file read is the .ogg one: "Sound/ui/tap.mp3" becomes
    // "Sound/ui/tap.ogg".
    return package->PathOf(std::filesystem::path(name).replace_extension(".ogg").string());
  }

  std::optional<double> Measure(const std::string& name) const {
    const auto bytes = ReadWholeFile(FileOf(name));
    const auto seconds = bytes ? OggLength(*bytes) : std::nullopt;
    if (!seconds) ReportProblem(bytes ? ProblemKind::BrokenFile : ProblemKind::MissingSound, name);
    return seconds;
  }

  // The pointer leads into the map and holds until that sound is unloaded. Failures are not
  // remembered, so a later call reads the file and reports it again.
  const Sound* Load(const std::string& name) {
    if (const auto known = sounds.find(name); known != sounds.end()) return &known->second;
    const auto seconds = Measure(name);
    if (!seconds) return nullptr;
    Sound sound{*seconds, speaker ? speaker->Decode(FileOf(name)) : nullptr};
    if (speaker && !sound.samples) {
      ReportProblem(ProblemKind::BrokenFile, name);
      return nullptr;
    }
    return &(sounds[name] = std::move(sound));
  }

  // The list of voices decides what is free: with 0, 1 and 3 taken, this gives 2. ForgetEnded
  // should run first, or ended sounds still hold their channels.
  std::optional<int> FreeChannel() const {
    for (int channel = 0; channel < Speaker::kChannels; ++channel) {
      if (std::ranges::count(voices, channel, &Voice::channel) == 0) return channel;
    }
    return std::nullopt;
  }

  template <class Predicate>
  void StopIf(Predicate chosen) {
    std::erase_if(voices, [&](const Voice& voice) {
      if (!chosen(voice)) return false;
      // The speaker is stopped before the voice is erased, and the voice's samples with it.
      if (speaker)
        voice.channel == kMusicChannel ? speaker->StopMusic() : speaker->Stop(voice.channel);
      return true;
    });
  }

  // The sound card knows best when a sound has ended; without one, the clock decides.
  void ForgetEnded() {
    StopIf([&](const Voice& voice) {
      // Music loops, so it leaves only when it is stopped or replaced.
      if (voice.channel == kMusicChannel) return false;
      return speaker ? !speaker->IsBusy(voice.channel) : voice.secondsLeft <= 0;
    });
  }

  void SetPaused(bool pause) {
    paused = pause;
    // Only the voices there now are marked. One added later starts unpaused, and its clock runs
    // even while paused is true.
    for (Voice& voice : voices) voice.paused = pause;
    if (speaker) speaker->SetPaused(pause);
  }

  const Package* package = nullptr;
  std::unique_ptr<Speaker> speaker;  // outlives the samples below
  std::map<std::string, Sound> sounds;
  std::vector<Voice> voices;
  std::uint32_t handles = 0;
  bool paused = false;
  bool deviceLater = false;  // till OpenDevice
};

Audio::Audio(const Package& package, Output output) : state_(std::make_unique<State>()) {
  state_->package = &package;
  if (output == Output::Device) state_->speaker = Speaker::Open();
  state_->deviceLater = output == Output::Later;
}

void Audio::OpenDevice() {
  // Clearing the flag makes a second call do nothing, as is any call when the output was not
  // Later.
  if (!std::exchange(state_->deviceLater, false)) return;
  state_->speaker = Speaker::Open();
  if (!state_->speaker) return;
  // What was read meanwhile has no samples; it is read again when next played.
  state_->sounds.clear();
  // Effects that started silent stay so and end; the music comes in where it is.
  state_->ForgetEnded();
  for (const Voice& voice : state_->voices) {
    if (voice.channel == kMusicChannel &&
        !state_->speaker->PlayMusic(state_->FileOf(voice.name), voice.volume)) {
      ReportProblem(ProblemKind::BrokenFile, voice.name);
    }
  }
  // A pause made before the speaker existed reached only the voices, so it is passed on here.
  if (state_->paused) state_->speaker->SetPaused(true);
}

// Defined here because State is complete only in this file, and the unique_ptr needs that to
// delete it.
Audio::~Audio() = default;

std::optional<SoundHandle> Audio::Play(const std::string& name, bool loop, float volume,
                                       const AudioProfile& profile) {
  // Done first so that ended sounds free both their channel and their place in the profile.
  state_->ForgetEnded();
  const Sound* sound = state_->Load(name);
  const auto channel = state_->FreeChannel();
  const auto alike = std::ranges::count(state_->voices, profile.name, &Voice::profile);
  // With maxInstances of 2, a third sound of the profile is refused while two are playing. The
  // sound has been loaded by then, so a refused play still leaves it ready.
  if (!sound || !channel || (profile.maxInstances > 0 && alike >= profile.maxInstances)) {
    return std::nullopt;
  }
  if (state_->speaker) state_->speaker->Play(*channel, sound->samples, loop, volume);
  // Counted up before use, so the first handle is 1.
  const SoundHandle handle{++state_->handles};
  state_->voices.push_back({handle, name, profile.name, *channel, loop ? kEndless : sound->seconds,
                            sound->samples, volume});
  return handle;
}

std::optional<SoundHandle> Audio::PlayMusic(const std::string& name, float volume) {
  // The old piece stops before the new one is checked, so a missing file leaves no music playing.
  state_->StopIf([](const Voice& voice) { return voice.channel == kMusicChannel; });
  // Only checks that the file is there and readable; the length is not used, because music has no
  // end.
  if (!state_->Measure(name)) return std::nullopt;
  if (state_->speaker && !state_->speaker->PlayMusic(state_->FileOf(name), volume)) {
    ReportProblem(ProblemKind::BrokenFile, name);
    return std::nullopt;
  }
  const SoundHandle handle{++state_->handles};
  state_->voices.push_back({handle, name, "", kMusicChannel, kEndless, nullptr, volume});
  return handle;
}

void Audio::Stop(SoundHandle handle) {
  state_->StopIf([&](const Voice& voice) { return voice.handle == handle; });
}

void Audio::StopAll() {
  state_->StopIf([](const Voice&) { return true; });
}

void Audio::PauseAll() { state_->SetPaused(true); }
void Audio::ResumeAll() { state_->SetPaused(false); }

void Audio::Update(double seconds) {
  for (Voice& voice : state_->voices) {
    // This countdown ends effects only when there is no speaker; otherwise ForgetEnded asks the
    // channel.
    if (!voice.paused) voice.secondsLeft -= seconds;
  }
  state_->ForgetEnded();
}

void Audio::Preload(const std::string& name) { state_->Load(name); }
void Audio::Unload(const std::string& name) { state_->sounds.erase(name); }
void Audio::UnloadAll() { state_->sounds.clear(); }

bool Audio::Exists(const std::string& name) const {
  std::error_code error;
  // The error code form returns false on a file system error instead of throwing.
  return std::filesystem::is_regular_file(state_->FileOf(name), error);
}

bool Audio::IsLoaded(const std::string& name) const { return state_->sounds.contains(name); }

bool Audio::IsPlaying(SoundHandle handle) const {
  // An effect that has just ended still counts until the next Update or Play clears it from the
  // list.
  return std::ranges::count(state_->voices, handle, &Voice::handle) > 0;
}

bool Audio::IsPaused() const { return state_->paused; }

std::vector<std::string> Audio::Playing() const {
  std::vector<std::string> names;
  for (const Voice& voice : state_->voices) names.push_back(voice.name);
  return names;
}

}  // namespace engine
