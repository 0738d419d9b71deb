/*
 * Checks the sound notation on its own, then records whole scripts and measures the waves for
 * pitch, loudness and length. The recordings are made in memory from the script, without a bake.
 */
#include <gmock/gmock.h>

#include "bake/SoundStep.h"
#include "bake/Workshop.h"
#include "bake/core/Text.h"
#include "bake/sound/Notation.h"
#include "bake/sound/Recording.h"

namespace bake {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

Wave RecordScript(const std::string& script) {
  const test::Workshop shop;
  shop.Write("sound/a.sound", script);
  const Family family(ReadSoundScripts(shop.content()));
  // The last block of the script is the one recorded.
  const Block& block = *family.Members().back();
  return Record(block, family.StatementsOf(block));
}

int RisingZeroCrossings(const Wave& wave) {
  int crossings = 0;
  for (std::size_t at = 1; at < wave.frames.size(); ++at) {
    // A sine rises through zero once a cycle, so over one second the count is its pitch. Zero
    // belongs to the lower side, so a frame of exactly 0 is not counted twice.
    crossings += wave.frames[at - 1].left <= 0 && wave.frames[at].left > 0;
  }
  return crossings;
}

TEST(Notation, ReadsChordsRestsGridsAndQuotedPhrases) {
  Phrase::Library phrases;
  phrases["hook"].Append(Split("bb3:1/2"), 4, {});
  Phrase phrase;
  // The hook's 58 is raised by 2 to 60 and played at beats 3 and 3.5, with its own 90, not v80.
  // That fills the bar of 4; the grid then rests at 4 and strikes at 4.25.
  phrase.Append(Split("v80 c5+e:2 r:1 @hook+2*2 | kick:0.25=.X"), 4, phrases);
  EXPECT_THAT(phrase.notes(), ElementsAre(FieldsAre(0, 2, 72, 80), FieldsAre(0, 2, 76, 80),
                                          FieldsAre(3, 0.5, 60, 90), FieldsAre(3.5, 0.5, 60, 90),
                                          FieldsAre(4.25, 0.25, 36, 105)));
  EXPECT_EQ(phrase.beats(), 4.5);
}

TEST(Recording, TonesHaveTheirPitchAndComeOutEquallyLoud) {
  const Wave quiet = RecordScript("sound a\n tone sine a4 1 gain=-30 decay=0");
  const Wave loud = RecordScript("sound a\n tone square 100 1 gain=12 decay=0");
  EXPECT_NEAR(RisingZeroCrossings(quiet), 440, 1);
  // The gains are 42 decibels apart, but levelling must cancel them.
  EXPECT_NEAR(ToDecibels(quiet.Loudness(0.1)), ToDecibels(loud.Loudness(0.1)), 0.1);
  EXPECT_LT(RecordScript("sound a\n tone noise 0.005\n level 12").Peak(), 0.8);
}

TEST(Recording, MusicIsExactlyItsBarsLongAndRingsOnAcrossTheSeam) {
  const Wave wave = RecordScript("music a\n tempo 120\n track program=46 r:3.5 c3:0.5 |");
  // Four beats at tempo 120 last 2 seconds; the note's ringing must not lengthen the wave.
  EXPECT_EQ(wave.frames.size(), ToFrames(2));
  const Wave opening{{wave.frames.begin(), wave.frames.begin() + ToFrames(0.05)}};
  // The script opens with a rest, so sound here can only be the last note ringing on.
  EXPECT_GT(opening.Peak(), wave.Peak() / 10);
  EXPECT_NEAR(wave.frames.back().left, wave.frames.front().left, wave.Peak() / 20);
}

}  // namespace
}  // namespace bake
