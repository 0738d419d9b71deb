/*
 * Reads statements one by one into a Studio and then mixes down what they described. Tracks are
 * only collected while reading and performed at the end, so tempo, loop and pitch count wherever
 * they stand; a meter holds just for the note lines after it, and tones are rendered as they are
 * read. The mix then passes through pitch, echo, reverb, looping or trimming, and levelling, in
 * that order.
 */
#include "bake/sound/Recording.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"
#include "bake/sound/Orchestra.h"
#include "bake/sound/Tone.h"

namespace bake {
namespace {

// The loudest stretch of `window` seconds is brought to `decibels`.
struct Levelling {
  double window, decibels;
};

const std::map<std::string, Levelling> kKinds = {{"music", {3, -21}}, {"sound", {0.1, -18}}};

// Leaves room for the encoder's overshoot, and for other sounds.
constexpr double kHighestPeak = -3;
// Lengths such as thirds of a beat add up inexactly. A track of 3.9999999 beats in a loop of 4
// must not begin a second round for the missing sliver.
constexpr double kBeatTolerance = 1e-3;

double NumberAt(Words words, std::size_t index, double least, double most) {
  const double number = ParseNumber(WordAt(words, index, "a number"));
  if (number < least || number > most)
    RejectWord(words[index], fmt::format("from {} to {}", least, most));
  return number;
}

// Whole-number options drop their fraction, so transpose=-2.7 gives -2. A kit stays a kit if
// "program" follows: only its number changes.
void SetOption(Player& player, const Option& option) {
  using Setter = void (*)(Player&, double);
  static const std::map<std::string, Setter> setters = {
      {"program", [](Player& p, double value) { p.program = static_cast<int>(value); }},
      {"kit", [](Player& p, double value) { p.drums = true, p.program = static_cast<int>(value); }},
      {"gain", [](Player& p, double value) { p.gain = value; }},
      {"pan", [](Player& p, double value) { p.pan = value; }},
      {"reverb", [](Player& p, double value) { p.reverb = value; }},
      {"hold", [](Player& p, double value) { p.hold = std::max(0.0, value); }},
      {"transpose", [](Player& p, double value) { p.transpose = static_cast<int>(value); }},
      {"at", [](Player& p, double value) { p.delay = std::max(0.0, value); }},
  };
  LookUp(setters, option.name)(player, ParseNumber(option.value));
}

class Studio {
 public:
  explicit Studio(const std::string& kind)
      : levelling_(LookUp(kKinds, kind)), isMusic_(kind == "music") {}

  void Apply(Words words) {
    const Words rest = words.subspan(1);
    const std::map<std::string, std::function<void()>> keywords = {
        {"tempo", [&] { tempo_ = NumberAt(rest, 0, 10, 600); }},
        {"meter", [&] { beatsPerBar_ = NumberAt(rest, 0, 1, 32); }},
        {"level", [&] { level_ = NumberAt(rest, 0, -40, 12); }},
        {"pitch", [&] { pitch_ = NumberAt(rest, 0, -36, 36); }},
        {"loop", [&] { loopBeats_ = NumberAt(rest, 0, 0.05, 1000); }},
        {"reverb", [&] { reverb_ = NumberAt(rest, 0, 0, 2); }},
        {"echo",
         [&] {
           // Seconds, then feedback. The upper limit keeps feedback below 1, where the echoes
           // would never die away and their number could not be worked out.
           echo_ = {NumberAt(rest, 0, 0.001, 2), NumberAt(rest, 1, 0.01, 0.9)};
         }},
        {"tone", [&] { tones_.Mix(RenderTone(rest)); }},
        {"phrase", [&] { OpenPhrase(rest); }},
        {"track", [&] { OpenTrack(rest); }},
    };
    // While a phrase or track is open, a line with an unknown first word is taken for notes. With
    // nothing open it goes on to the keyword lookup.
    if (open_ && !keywords.contains(words.front())) return Write(words);
    // Every keyword closes what was open, even "tempo". This also drops the pointer before
    // OpenTrack grows tracks_, which may move the tracks.
    open_ = nullptr;
    LookUp(keywords, words.front())();
  }

  Wave MixDown() {
    // Has to come before Players, which repeats short tracks up to this length.
    if (isMusic_ && !loopBeats_) loopBeats_ = LongestTrack();
    Wave wave = Perform(Players(), tempo_);
    wave.Mix(tones_);
    if (pitch_ != 0) wave.Resample(PitchRatio(pitch_));
    if (echo_) wave.AddEcho(echo_->first, echo_->second);
    if (reverb_ > 0) wave.AddReverb(reverb_);
    // Level divides by the peak, and FoldIntoLoop takes a remainder by the length, so neither may
    // be zero. An unset loop does not equal 0 and passes.
    if (wave.Peak() == 0 || loopBeats_ == 0) throw std::invalid_argument("nothing can be heard");
    if (loopBeats_) {
      // Resampling has changed the speed, so the loop changes with it: 8 beats at tempo 120 last 4
      // seconds, but 2 seconds at pitch 12. Folding comes after echo and reverb so that their
      // tails wrap round too.
      wave.FoldIntoLoop(ToFrames(*loopBeats_ * kSecondsPerMinute / tempo_ / PitchRatio(pitch_)));
    } else {
      wave.TrimTail();
    }
    Level(wave);
    return wave;
  }

 private:
  void Write(Words words) { open_->Append(words, beatsPerBar_, phrases_); }

  void OpenPhrase(Words words) {
    // A name used again starts empty. The map never moves its phrases, so the pointer stays good.
    open_ = &(phrases_[WordAt(words, 0, "the phrase's name")] = {});
    Write(words.subspan(1));
  }

  // Options, and then notes.
  void OpenTrack(Words words) {
    auto& [player, phrase] = tracks_.emplace_back();
    // "gain=-6" is an option; "gain=loud" ends in no digit, so it ends the options and is read as
    // notes.
    const auto isOption = [](const std::string& word) {
      return word.find('=') != std::string::npos && std::isdigit(word.back()) &&
             word.find('*') == std::string::npos;
    };
    for (; !words.empty() && isOption(words.front()); words = words.subspan(1)) {
      SetOption(player, Option(words.front()));
    }
    open_ = &phrase;
    Write(words);
  }

  double LongestTrack() const {
    double beats = 0;
    for (const auto& [player, phrase] : tracks_) beats = std::max(beats, phrase.beats());
    return beats;
  }

  // In a loop, a short track is played again and again.
  std::vector<Player> Players() const {
    std::vector<Player> players;
    for (const auto& [settings, phrase] : tracks_) {
      if (phrase.notes().empty()) throw std::invalid_argument("a track has no notes");
      Player& player = players.emplace_back(settings);
      const double end = loopBeats_.value_or(phrase.beats()) - kBeatTolerance;
      // A track of 3 beats in a loop of 8 starts at 0, 3 and 6, and its last round keeps just the
      // notes that start before 7.999. Without a loop, `end` lies within the first round.
      for (int round = 0; round * phrase.beats() < end; ++round) {
        const double start = round * phrase.beats();
        for (Note note : phrase.notes()) {
          note.start += start;
          if (note.start < end) player.notes.push_back(note);
        }
      }
    }
    return players;
  }

  void Level(Wave& wave) const {
    const double even = FromDecibels(levelling_.decibels) / wave.Loudness(levelling_.window);
    const double highest = FromDecibels(kHighestPeak) / wave.Peak();
    // The level applies after the limit and is then limited again. If `even` is 2 and `highest`
    // 1.5, a level of -6 gives about 0.75, while +6 stays at 1.5.
    wave.Amplify(std::min(highest, std::min(even, highest) * FromDecibels(level_)));
  }

  Levelling levelling_;
  bool isMusic_;
  double tempo_ = kSecondsPerMinute;  // so that beats are seconds
  double beatsPerBar_ = 4;
  double level_ = 0, pitch_ = 0, reverb_ = 0;
  std::optional<double> loopBeats_;
  std::optional<std::pair<double, double>> echo_;
  Wave tones_;
  Phrase::Library phrases_;
  std::vector<std::pair<Player, Phrase>> tracks_;
  Phrase* open_ = nullptr;  // takes the lines that start with no keyword
};

}  // namespace

Wave Record(const Block& block, const std::vector<Statement>& statements) {
  // The inner call names the statement being applied; the outer one covers what shows only in the
  // mixdown, with the block's place.
  return Blaming(block.head.Place(), [&] {
    Studio studio(KindOf(block));
    for (const Statement& statement : statements) {
      Blaming(statement.Place() + ": " + NameOf(block), [&] { studio.Apply(statement.words); });
    }
    return studio.MixDown();
  });
}

}  // namespace bake
