// What a particle file says: one or more emitters. docs/content.md describes the keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// A value drawn anew for each particle.
struct Spread {
  double low = 0;
  double high = 0;
};

struct ParticleEmitter {
  std::string picture;
  bool additive = false;

  double rate = 0;  // particles a second
  int burst = 0;
  std::optional<double> duration;
  double warmup = 0;

  Vec2 offset;
  Vec2 area;
  Spread radius;
  Spread life{1, 1};
  Spread angle{0, 360};  // degrees, anticlockwise from the right
  Spread speed;
  Vec2 gravity;
  double drag = 0;
  Spread swirl;

  Spread size{16, 16};
  std::vector<double> growth = {1};      // over the life
  std::vector<Color> colors = {kWhite};  // likewise
  Spread rotation;
  Spread spin;
  bool align = false;
};

struct ParticleEffect {
  std::vector<ParticleEmitter> emitters;

  // Nothing for a broken text, which is reported under `name`.
  static std::optional<ParticleEffect> Parse(std::string_view text, std::string_view name);
};

}  // namespace engine
