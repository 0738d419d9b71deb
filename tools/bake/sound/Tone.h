// One synthesised layer of a sound: an oscillator or noise, through a filter and an envelope.
#pragma once

#include "bake/core/Script.h"
#include "bake/sound/Wave.h"

namespace bake {

// The words after "tone", as in "saw 880>220 0.3 lowpass=4000>300 decay=5". Noise has no pitch:
// "noise 0.3". Throws std::invalid_argument.
Wave RenderTone(Words words);

}  // namespace bake
