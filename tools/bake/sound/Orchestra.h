// Plays notes on the instruments of the installed General MIDI sound font.
#pragma once

#include <vector>

#include "bake/sound/Notation.h"
#include "bake/sound/Wave.h"

namespace bake {

struct Player {
  int program = 0;  // General MIDI, from 0; for drums, the kit
  bool drums = false;
  double gain = 0;  // decibels
  double pan = 0;   // -1 is left
  double reverb = 0.35;
  double hold = 0.95;  // the share of its length for which a note is held
  int transpose = 0;
  double delay = 0;  // beats
  std::vector<Note> notes;
};

// Includes the time that the last notes take to die away. Throws std::runtime_error.
Wave Perform(const std::vector<Player>& players, double beatsPerMinute);

}  // namespace bake
