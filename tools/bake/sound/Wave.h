// Stereo samples in memory, and what is done to a whole mix.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;
inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kSemitonesPerOctave = 12;

inline std::size_t ToFrames(double seconds) { return std::lround(seconds * kSampleRate); }
inline double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }
inline double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }
inline double PitchRatio(double semitones) { return std::exp2(semitones / kSemitonesPerOctave); }

struct SoundFrame {
  float left = 0, right = 0;
};

struct Wave {
  std::vector<SoundFrame> frames;

  double Seconds() const { return static_cast<double>(frames.size()) / kSampleRate; }
  double Peak() const;
  // The root mean square of the loudest stretch of that length.
  double Loudness(double seconds) const;

  // Adds `other` from frame `start` on, growing as needed.
  void Mix(const Wave& other, std::size_t start = 0, double gain = 1);
  void Amplify(double gain);
  // Plays it that much faster, and so higher.
  void Resample(double ratio);
  void AddEcho(double seconds, double feedback);
  void AddReverb(double share);

  // Cuts it to that length and adds what rang on beyond to the start, so that it loops seamlessly.
  void FoldIntoLoop(std::size_t length);
  // Drops the silence at the end, and fades the last moment out.
  void TrimTail();

  std::string ToOgg() const;
};

}  // namespace bake
