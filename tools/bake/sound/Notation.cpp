/*
 * Turns a compact text of notes, drum strokes, bar lines and quotations into notes timed in beats.
 * Append sorts the words: a bar line is checked, a quotation copies another phrase's notes, and
 * the rest is played step by step through Strike. Position, length, octave and velocity are kept
 * in the phrase and carry over from word to word, so the same word can sound different in another
 * place.
 */
#include "bake/sound/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr int kOctave = 12;
constexpr int kLoudest = 127;
constexpr int kAccent = 25;
// Lengths such as 1/3 do not add up exactly, so a bar line may be off by this many beats.
constexpr double kBarTolerance = 1e-3;

const std::map<char, int> kSteps = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                    {'g', 7}, {'a', 9}, {'b', 11}};

// Of the General MIDI drum kits.
const std::map<std::string, int> kDrums = {
    {"kick", 36},   {"stick", 37},      {"snare", 38},   {"clap", 39},     {"lowtom", 41},
    {"hat", 42},    {"tom", 45},        {"openhat", 46}, {"hightom", 48},  {"crash", 49},
    {"ride", 51},   {"tambourine", 54}, {"cowbell", 56}, {"bongo", 60},    {"conga", 63},
    {"shaker", 70}, {"claves", 75},     {"block", 76},   {"triangle", 81}, {"bells", 83},
};

// "0.5" or "1/3".
double ParseBeats(const std::string& text) {
  const auto fraction = Cut(text, '/').value_or(std::pair{text, std::string("1")});
  const double beats = ParseNumber(fraction.first) / ParseNumber(fraction.second);
  // Also turns down "1/0", which divides to infinity.
  if (!std::isfinite(beats) || beats <= 0) RejectWord(text, "a length");
  return beats;
}

}  // namespace

// "c#4" gives (4 + 1) * 12 + 0 + 1 = 61 and leaves the octave at 4, so that a following "e" is 64.
// Drums are looked up first, as "clap" also starts with a note's letter; they leave the octave
// alone.
std::optional<int> ParseKey(const std::string& text, int& octave) {
  if (kDrums.contains(text)) return kDrums.at(text);
  if (text.empty() || !kSteps.contains(text.front())) return std::nullopt;
  std::string_view rest = std::string_view(text).substr(1);
  // The first letter is already cut off, so a "b" here is a flat: "bb3" is 48 + 11 - 1 = 58.
  const int accidental = rest.starts_with('#') - rest.starts_with('b');
  rest.remove_prefix(accidental != 0);
  if (rest.size() > 1 || (!rest.empty() && !std::isdigit(rest.front()))) return std::nullopt;
  if (!rest.empty()) octave = rest.front() - '0';
  return (octave + 1) * kOctave + kSteps.at(text.front()) + accidental;
}

void Phrase::Append(Words words, double beatsPerBar, const Library& phrases) {
  for (const std::string& word : words) {
    if (word == "|") {
      CheckBarLine(beatsPerBar);
    } else if (word.starts_with('@')) {
      // No note or drum starts with @ or v, so these tests take no playable word away.
      Quote(word, phrases);
    } else if (word.starts_with('v')) {
      velocity_ = std::clamp(static_cast<int>(ParseNumber(word.substr(1))), 1, kLoudest);
    } else {
      const auto repeated = Cut(word, '*').value_or(std::pair{word, std::string("1")});
      for (int round = 0; round < ParseNumber(repeated.second); ++round) Play(repeated.first);
    }
  }
}

void Phrase::CheckBarLine(double beatsPerBar) const {
  // Measured from the nearest bar line: in bars of 4, beat 7.5 is off by -0.5 and beat 8.5 by
  // +0.5.
  const double beyond = std::remainder(beats_, beatsPerBar);
  if (std::abs(beyond) < kBarTolerance) return;
  throw std::invalid_argument(
      fmt::format("the bar line at beat {:g} is off by {:+g} beats", beats_, beyond));
}

void Phrase::Quote(const std::string& word, const Library& phrases) {
  const auto [call, rounds] = Cut(word, '*').value_or(std::pair{word, std::string("1")});
  // "@riff+12*2" quotes riff twice, 12 keys higher. The first + or - ends the name, so a phrase
  // with either in its name cannot be quoted.
  const std::size_t sign = std::min(call.find_first_of("+-"), call.size());
  const int shift = sign < call.size() ? static_cast<int>(ParseNumber(call.substr(sign))) : 0;
  // A copy, so that adding to notes_ cannot disturb the notes being read if the phrase found is
  // this one.
  const Phrase quoted = LookUp(phrases, call.substr(1, sign - 1));
  for (int round = 0; round < ParseNumber(rounds); ++round) {
    for (const Note& note : quoted.notes_) {
      notes_.push_back({beats_ + note.start, note.length, note.key + shift, note.velocity});
    }
    beats_ += quoted.beats_;
  }
}

void Phrase::Play(const std::string& word) {
  // "hat:0.5=x.X." takes 2 beats and strikes at 0 and, louder by 25, at 1. Without a pattern there
  // is one plain stroke.
  const auto [timed, steps] = Cut(word, '=').value_or(std::pair{word, std::string("x")});
  const auto withLength = Cut(timed, ':');
  // The length stays in force for later words that state none.
  if (withLength) length_ = ParseBeats(withLength->second);
  const std::string& chord = withLength ? withLength->first : timed;

  const std::map<char, int> strokes = {{'x', 0}, {'X', kAccent}, {'o', -kAccent}};
  for (const char step : steps) {
    if (step != '.' && !strokes.contains(step)) RejectWord(steps, "made of x, X, o and .");
    if (step != '.' && chord != "r") Strike(chord, velocity_ + strokes.at(step));
    beats_ += length_;
  }
}

void Phrase::Strike(const std::string& chord, int velocity) {
  // The notes of a chord start together, and the octave carries along it: "c4+e+g" gives 60, 64
  // and 67.
  for (const std::string& name : Split(chord, "+")) {
    const auto key = ParseKey(name, octave_);
    if (!key) RejectWord(name, "a note or a drum");
    notes_.push_back({beats_, length_, *key, std::clamp(velocity, 1, kLoudest)});
  }
}

}  // namespace bake
