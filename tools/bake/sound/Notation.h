// Reads written music: "c4:1 e g+c5:2 | r:1 @phrase+5*2". docs/content.md describes it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Script.h"

namespace bake {

// Times are in beats.
struct Note {
  double start = 0, length = 0;
  int key = 0;       // MIDI: 60 is c4
  int velocity = 0;  // 1 to 127
};

// The MIDI key of a note like "f#3", or of a drum. Without a digit the note lies in `octave`,
// which a digit changes.
std::optional<int> ParseKey(const std::string& text, int& octave);

// Notes one after another. Octave, length and velocity hold until they are changed.
class Phrase {
 public:
  using Library = std::map<std::string, Phrase>;

  // Throws std::invalid_argument.
  void Append(Words words, double beatsPerBar, const Library& phrases);

  const std::vector<Note>& notes() const { return notes_; }
  double beats() const { return beats_; }

 private:
  void CheckBarLine(double beatsPerBar) const;
  void Quote(const std::string& word, const Library& phrases);
  void Play(const std::string& word);
  void Strike(const std::string& chord, int velocity);

  std::vector<Note> notes_;
  double beats_ = 0;
  int octave_ = 4;
  double length_ = 1;
  int velocity_ = 90;
};

}  // namespace bake
