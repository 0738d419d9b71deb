/*
 * Synthesises a tone from its words. ParseTone checks them and fills a Tone, and Strike computes
 * it sample by sample: oscillator or noise, then the filters in the order written, drive, and
 * envelope. RenderTone mixes one strike per repeat into a wave, each later, and shifted in pitch
 * and gain. Positions within a strike are passed as progress from 0 to 1, which pitch and filter
 * sweeps share.
 */
#include "bake/sound/Tone.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <random>

#include "bake/core/Text.h"
#include "bake/sound/Notation.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestTone = 30;
constexpr double kUsualAmplitude = 0.5;
// 19845 Hz. The filter's tangent grows without bound towards half the sample rate, so cutoffs stop
// short of it.
constexpr double kHighestFrequency = 0.45 * kSampleRate;
// Oscillators run this much faster than the samples, which keeps sharp corners from aliasing.
constexpr int kOversampling = 4;

// A note name is tried first, then a number in hertz: "a4" gives 440 and "c4", nine semitones
// lower, about 261.6. A note without a digit lies in octave 4, whatever the stop before it.
double ParseFrequency(const std::string& text) {
  constexpr int kConcertKey = 69;
  constexpr double kConcertPitch = 440;
  int octave = 4;
  const auto key = ParseKey(text, octave);
  const double hertz = key ? kConcertPitch * PitchRatio(*key - kConcertKey) : ParseNumber(text);
  if (hertz <= 0) RejectWord(text, "a frequency");
  return hertz;
}

// "880>220>440": a frequency that glides through evenly spaced stops.
class Sweep {
 public:
  // There is at least one stop and each is above zero; At relies on both when it subtracts 1 from
  // the count and divides by a stop.
  explicit Sweep(const std::string& text) {
    for (const auto& stop : Split(text, ">")) stops_.push_back(ParseFrequency(stop));
    if (stops_.empty()) RejectWord(text, "a frequency");
  }

  // Glides by ratio, so equal times cover equal intervals. For "880>220>440", progress 0.25 is
  // halfway to the first 220 and gives 440, not 550. At progress 1 both neighbours are the last
  // stop.
  double At(double progress) const {
    const double place = progress * static_cast<double>(stops_.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const double next = stops_[std::min(before + 1, stops_.size() - 1)];
    return stops_[before] * std::pow(next / stops_[before], place - before);
  }

 private:
  std::vector<double> stops_;
};

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  enum class Pass { Low, Band, High };
  Filter(Pass pass, Sweep cutoff) : pass_(pass), cutoff_(std::move(cutoff)) {}

  // Call it once per sample and in order, as the integrators carry over from one call to the next.
  double Process(double input, double progress, double resonance) {
    const double cutoff = std::min(cutoff_.At(progress), kHighestFrequency);
    const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
    const double damping = 1 / resonance;
    // Solves the feedback loop for the current sample rather than feeding back the previous
    // output.
    const double band = (first_ + g * (input - second_)) / (1 + g * (g + damping));
    const double low = second_ + g * band;
    first_ = 2 * band - first_;
    second_ = 2 * low - second_;
    // High, damped band and low add up to the input, so the high part is what the others leave.
    if (pass_ == Pass::High) return input - damping * band - low;
    return pass_ == Pass::Low ? low : band;
  }

 private:
  Pass pass_;
  Sweep cutoff_;
  double first_ = 0, second_ = 0;  // the integrators
};

// Of a phase from 0 to 1. Noise has none.
using Shape = double (*)(double);
const std::map<std::string, Shape> kShapes = {
    {"sine", [](double phase) { return std::sin(kTurn * phase); }},
    {"triangle", [](double phase) { return 1 - 4 * std::abs(phase - 0.5); }},
    {"saw", [](double phase) { return 2 * phase - 1; }},
    {"square", [](double phase) { return phase < 0.5 ? 1.0 : -1.0; }},
    {"noise", nullptr},
};

// The unit of the depth depends on its use: semitones for vibrato, a share of the amplitude for
// tremolo, radians of phase for the modulator.
struct Wobble {
  double rate = 0, depth = 0;

  static Wobble Parse(const std::string& text) {
    const auto numbers = ParseNumbers(text, 2);
    return {numbers[0], numbers[1]};
  }
  double At(double time) const { return depth * std::sin(kTurn * rate * time); }
};

struct Tone {
  Shape shape = nullptr;
  // Noise keeps this placeholder: Strike evaluates the pitch for it too, but the result does not
  // reach the sample.
  Sweep pitch{"1"};
  double seconds = 0;
  double at = 0, gain = 0, attack = 0.003, release = 0.02, decay = 4;
  double resonance = 0.8, drive = 0;
  double repeat = 1, every = 0.1, rise = 0, fade = 0;
  Wobble vibrato, tremolo, modulator;
  std::vector<Filter> filters;
};

void SetOption(Tone& tone, const Option& option) {
  using Setter = std::function<void()>;
  const auto number = [&](double& field) -> Setter {
    return [&] { field = ParseNumber(option.value); };
  };
  const auto wobble = [&](Wobble& field) -> Setter {
    return [&] { field = Wobble::Parse(option.value); };
  };
  const auto filter = [&](Filter::Pass pass) -> Setter {
    // Each filter option adds a filter, while other options overwrite their field. `pass` is
    // copied because the setter runs after this helper has returned.
    return [&, pass] { tone.filters.emplace_back(pass, Sweep(option.value)); };
  };
  const std::map<std::string, Setter> setters = {
      {"at", number(tone.at)},
      {"gain", number(tone.gain)},
      {"attack", number(tone.attack)},
      {"release", number(tone.release)},
      {"decay", number(tone.decay)},
      {"q", number(tone.resonance)},
      {"drive", number(tone.drive)},
      {"repeat", number(tone.repeat)},
      {"every", number(tone.every)},
      {"rise", number(tone.rise)},
      {"fade", number(tone.fade)},
      {"vibrato", wobble(tone.vibrato)},
      {"tremolo", wobble(tone.tremolo)},
      {"fm", wobble(tone.modulator)},
      {"lowpass", filter(Filter::Pass::Low)},
      {"bandpass", filter(Filter::Pass::Band)},
      {"highpass", filter(Filter::Pass::High)},
  };
  LookUp(setters, option.name)();
}

Tone ParseTone(Words words) {
  Tone tone{.shape = LookUp(kShapes, WordAt(words, 0, "the shape"))};
  std::size_t next = 1;
  if (tone.shape) tone.pitch = Sweep(WordAt(words, next++, "the pitch"));
  tone.seconds = ParseNumber(WordAt(words, next++, "the length"));
  for (const auto& word : words.subspan(next)) SetOption(tone, Option(word));
  // Seconds and q are divisors and must be above zero; attack and release may be zero. The sum
  // bounds the whole sound with its repeats, and so the memory it takes.
  const bool inRange = std::min({tone.at, tone.every, tone.attack, tone.release}) >= 0 &&
                       std::min(tone.seconds, tone.resonance) > 0 &&
                       tone.at + tone.seconds + tone.repeat * tone.every < kLongestTone;
  if (!inRange) throw std::invalid_argument("a time or q is out of range");
  return tone;
}

// The release lies within the length: a tone of 0.3 seconds with a release of 0.02 starts to fall
// at 0.28. The decay is relative to the length, so 4 leaves about e^-4, or 2%, at the end of a
// long or a short tone.
double Envelope(const Tone& tone, double time) {
  const double rising = time < tone.attack ? time / tone.attack : 1;
  const double falling = std::min(1.0, (tone.seconds - time) / tone.release);
  const double dying = std::exp(-tone.decay * std::max(0.0, time - tone.attack) / tone.seconds);
  return rising * falling * dying * (1 + tone.tremolo.At(time));
}

// Takes its own copy of the tone, so that each strike starts with filters at rest. The generator
// is shared, so that repeated noise differs.
Wave Strike(Tone tone, double pitchRatio, std::minstd_rand& random) {
  std::uniform_real_distribution<> noise(-1, 1);
  Wave wave{std::vector<SoundFrame>(ToFrames(tone.seconds))};
  double cycles = 0;
  for (std::size_t at = 0; at < wave.frames.size(); ++at) {
    const double time = static_cast<double>(at) / kSampleRate, progress = time / tone.seconds;
    const double hertz = tone.pitch.At(progress) * pitchRatio * PitchRatio(tone.vibrato.At(time));
    double sample = tone.shape ? 0 : noise(random);
    for (int step = 0; tone.shape && step < kOversampling; ++step) {
      // Adding up cycles step by step keeps the phase continuous while the frequency changes.
      cycles += hertz / kSampleRate / kOversampling;
      // The modulator runs on cycles instead of seconds, so its rate is a multiple of the pitch:
      // rate 2 on a tone of 220 Hz swings at 440 Hz.
      const double phase = cycles + tone.modulator.At(cycles) / kTurn;
      // Modulation can push the phase below 0 or above 1; taking off the floor brings it back into
      // the shape's range.
      sample += tone.shape(phase - std::floor(phase)) / kOversampling;
    }
    for (Filter& filter : tone.filters) sample = filter.Process(sample, progress, tone.resonance);
    // Before the envelope, so that the distortion does not fade as the tone gets quieter.
    if (tone.drive > 0) sample = std::tanh(sample * tone.drive);
    const auto value = static_cast<float>(sample * Envelope(tone, time) * kUsualAmplitude);
    wave.frames[at] = {value, value};
  }
  return wave;
}

}  // namespace

Wave RenderTone(Words words) {
  const Tone tone = ParseTone(words);
  // Seeded from the tone's own times, so the same words give the same noise at every bake.
  std::minstd_rand random(1 + ToFrames(tone.at + tone.seconds));
  Wave wave;
  // With at=0.1, every=0.2, rise=2 and fade=3, the third strike comes at 0.5 seconds, 4 semitones
  // higher and 6 dB softer.
  for (int round = 0; round < tone.repeat; ++round) {
    wave.Mix(Strike(tone, PitchRatio(round * tone.rise), random),
             ToFrames(tone.at + round * tone.every), FromDecibels(tone.gain - round * tone.fade));
  }
  return wave;
}

}  // namespace bake
