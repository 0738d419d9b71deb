/*
 * Turns sound ids into files through the sound table and has the audio engine play them, subject
 * to the music and effects switches, which are read from the local data and written back on a
 * change. The music's id and its handle are kept apart: stopping drops the handle, while the id
 * stays for a later restart.
 */
#include "client/app/SoundUtil.h"

#include "client/app/LocalDataUtil.h"
#include "client/app/Services.h"
#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr const char* kMusicKey = "music";
constexpr const char* kSoundKey = "sound";
constexpr float kFullVolume = 1;

AudioProfile ProfileOf(qz::SoundType type) {
  switch (type) {
    case qz::SoundType::HeroSkill:
      return {"hero", 8};
    case qz::SoundType::Guide:
      return {"ui", 1};
    case qz::SoundType::Normal:
      break;
  }
  return {"normal", 2};
}

}  // namespace

// The callbacks capture `this` and use audio_, so the tokens are declared after it: members are
// destroyed in reverse order, and the tokens go first.
SoundUtil::SoundUtil(const Package& package, Audio::Output output)
    : config_(package.PathOf("Config/sound.csv")),
      audio_(package, output),
      musicOn_(g_LD->GetBool(kMusicKey, true)),
      effectsOn_(g_LD->GetBool(kSoundKey, true)),
      tick_(qz::scheduleUpdateGlobal([this](double seconds) { audio_.Update(seconds); })),
      background_(Director::Get().OnBackground([this] { Pause(); })),
      foreground_(Director::Get().OnForeground([this] { Resume(); })),
      opening_(Director::Get().AfterFirstPicture([this] { audio_.OpenDevice(); })) {}

std::optional<SoundHandle> SoundUtil::PlaySound(int id, bool loop, qz::SoundType type) {
  const std::string* file = effectsOn_ ? FileOf(id) : nullptr;
  return file ? audio_.Play(*file, loop, kFullVolume, ProfileOf(type)) : std::nullopt;
}

void SoundUtil::StopSound(std::optional<SoundHandle> handle) {
  if (handle) audio_.Stop(*handle);
}

void SoundUtil::PlayMusic(int id) {
  // Stored before the switch is checked, so that SwitchMusic(true) can start the piece last asked
  // for.
  musicId_ = id;
  if (const std::string* file = musicOn_ ? FileOf(id) : nullptr) music_ = audio_.PlayMusic(*file);
}

void SoundUtil::StopMusic() { StopSound(std::exchange(music_, std::nullopt)); }

void SoundUtil::StopAll() {
  audio_.StopAll();
  music_.reset();
}

void SoundUtil::SwitchMusic(bool on) {
  if (on == musicOn_) return;
  // Must be set before PlayMusic, which plays nothing while it is false.
  musicOn_ = on;
  if (on) {
    PlayMusic(musicId_);
  } else {
    StopMusic();
  }
  g_LD->SetBool(kMusicKey, on);
}

void SoundUtil::SwitchSound(bool on) {
  if (on == effectsOn_) return;
  // Effects already playing run on; only new ones are held back.
  effectsOn_ = on;
  g_LD->SetBool(kSoundKey, on);
}

void SoundUtil::Pause() {
  // Only the step from 0 to 1 pauses: after two calls, the first Resume leaves 1 and stays silent,
  // the second reaches 0. A Resume too many is ignored.
  if (pauses_++ == 0) audio_.PauseAll();
}

void SoundUtil::Resume() {
  if (pauses_ > 0 && --pauses_ == 0) audio_.ResumeAll();
}

void SoundUtil::PreloadSound(int id) {
  const std::string* file = FileOf(id);
  // An id is loaded once however often it is asked for, so a single UnloadSound releases it.
  if (file && preloaded_.insert(id).second) audio_.Preload(*file);
}

void SoundUtil::PreloadMusic(int id) {
  if (const std::string* file = FileOf(id)) audio_.Preload(*file);
}

void SoundUtil::UnloadSound(int id) {
  // FileOf cannot be null here, since only ids with a file enter preloaded_ and the table does not
  // change.
  if (preloaded_.erase(id) > 0) audio_.Unload(*FileOf(id));
}

void SoundUtil::UnloadAllSound() {
  audio_.UnloadAll();
  preloaded_.clear();
}

const std::string* SoundUtil::FileOf(int id) const {
  if (id == sound::kNone) return nullptr;
  const std::string* file = config_.GetSoundFile(id);
  if (!file) ReportProblem(ProblemKind::MissingSound, fmt::format("id {}", id));
  return file;
}

}  // namespace client
