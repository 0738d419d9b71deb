/*
 * Plays two baked sounds, a beep of 0.2 s and a tune that loops it, and checks which ones are
 * accepted, still playing or reported. With silent output only Update moves time, so lengths can
 * be checked exactly; the tests with a device choose its SDL driver through the environment before
 * opening it.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "bake/Workshop.h"
#include "engine/files/Package.h"
#include "support/engine/ProblemTrap.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kBeep = "Sound/beep.mp3";
const std::string kTune = "Sound/tune.mp3";
const AudioProfile kPair{"pair", 2};

class AudioTest : public ::testing::Test {
 protected:
  Audio Open(Audio::Output output) {
    shop.Write("sound/a.sound", "sound beep\n tone sine 440 0.2\nsound tune : beep\n loop 1");
    // The package stays in the fixture so that it outlives the Audio, which is a local of the
    // test.
    return Audio(package.emplace(shop.Baked()), output);
  }

  std::optional<Package> package;
  test::Workshop shop;
  test::ProblemTrap problems;
};

TEST_F(AudioTest, AFullProfileRefusesUntilASoundEndsOrIsStopped) {
  Audio audio = Open(Audio::Output::Silent);
  // The loop holds one of the pair's two places until it is stopped.
  const auto looping = audio.Play(kBeep, true, 1, kPair);
  EXPECT_TRUE(audio.Play(kBeep, false, 1, kPair));
  // After 0.15 s the 0.2 s beep still holds the second place. The other profile counts its own
  // sounds.
  audio.Update(0.15);
  EXPECT_FALSE(audio.Play(kBeep, false, 1, kPair));
  EXPECT_TRUE(audio.Play(kBeep, false, 1, {"other", 1}));
  // 0.15 + 0.1 = 0.25 s, so the beep is over and its place is free.
  audio.Update(0.1);
  EXPECT_TRUE(audio.Play(kBeep, false, 1, kPair));
  // A stop frees the place at once, without an Update in between.
  audio.Stop(*looping);
  EXPECT_TRUE(audio.Play(kBeep, false, 1, kPair));
  EXPECT_FALSE(audio.IsPlaying(*looping));
}

TEST_F(AudioTest, PausedSoundsWaitAndMusicReplacesMusic) {
  Audio audio = Open(Audio::Output::Silent);
  const auto first = audio.PlayMusic(kBeep);
  audio.PlayMusic(kTune);
  // The first music has already been replaced, so stopping it must not touch the tune.
  audio.Stop(*first);
  audio.Play(kBeep);
  audio.PauseAll();
  // Paused, even 5 s do not use up the beep's 0.2 s; the same 5 s after resuming do.
  audio.Update(5);
  EXPECT_THAT(audio.Playing(), ElementsAre(kTune, kBeep));
  audio.ResumeAll();
  audio.Update(5);
  EXPECT_THAT(audio.Playing(), ElementsAre(kTune));
  audio.StopAll();
  EXPECT_THAT(audio.Playing(), IsEmpty());
}

TEST_F(AudioTest, MissingAndBrokenSoundsAreNamed) {
  problems.Allow(ProblemKind::MissingSound);
  problems.Allow(ProblemKind::BrokenFile);
  Audio audio = Open(Audio::Output::Silent);
  // Written as .ogg but asked for, and reported, as .mp3.
  bake::WriteFile(shop.output() / "Sound/torn.ogg", "OggS");
  EXPECT_FALSE(audio.Play("Sound/lost.mp3"));
  EXPECT_FALSE(audio.PlayMusic("Sound/torn.mp3"));
  EXPECT_THAT(problems.GetSeen(), ElementsAre(HasSubstr("lost.mp3"), HasSubstr("torn.mp3")));
}

TEST_F(AudioTest, ADevicePlaysBakedSoundsToTheirEndEvenWhenUnloaded) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  Audio audio = Open(Audio::Output::Device);
  EXPECT_TRUE(audio.PlayMusic(kTune));
  EXPECT_TRUE(audio.Play(kBeep));
  // Sounds that are already playing must keep their data until they end.
  audio.UnloadAll();
  // The device runs in real time, so this polls for up to about 10 s. Update(0) adds no time of
  // its own, and the looping tune is the one left.
  for (int wait = 0; wait < 1000 && audio.Playing().size() > 1; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio.Update(0);
  }
  EXPECT_THAT(audio.Playing(), ElementsAre(kTune));
}

TEST_F(AudioTest, MusicStartedBeforeTheDeviceOpensGoesOnThere) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  Audio audio = Open(Audio::Output::Later);
  EXPECT_TRUE(audio.PlayMusic(kTune));
  EXPECT_TRUE(audio.Play(kBeep));
  audio.OpenDevice();
  // The effect played unheard and is over; the same sound is read again for the device.
  EXPECT_THAT(audio.Playing(), ElementsAre(kTune));
  EXPECT_TRUE(audio.Play(kBeep));
  EXPECT_THAT(audio.Playing(), ElementsAre(kTune, kBeep));
}

TEST_F(AudioTest, AMachineWithoutASoundCardStillPlays) {
  // No driver has this name, so the device cannot open. Sounds are still accepted and end on time,
  // as Update(1) outlasts the beep.
  setenv("SDL_AUDIODRIVER", "no such driver", /*overwrite=*/1);
  Audio audio = Open(Audio::Output::Device);
  EXPECT_TRUE(audio.Play(kBeep));
  audio.Update(1);
  EXPECT_THAT(audio.Playing(), IsEmpty());
}

}  // namespace
}  // namespace engine
