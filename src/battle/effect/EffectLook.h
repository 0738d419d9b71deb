// What a view reads of an effect, besides its row, to draw it.
#pragma once

#include <optional>
#include <string_view>

#include "battle/actor/ActorLook.h"
#include "battle/effect/EffectHandle.h"
#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

// What an effect hangs from; its position is in that parent's space.
struct EffectParent {
  enum class Kind { None, TopLayer, BottomLayer, Map, Actor, Effect };

  Kind kind = Kind::None;
  // Of an Actor.
  qz::WorldType world = qz::WorldType::Left;
  int actorTag = 0;
  // Of an Effect.
  EffectSerial effect = 0;

  bool operator==(const EffectParent&) const = default;
};

// The animation that a skeleton or frames effect was last told to play.
struct EffectClip {
  // A skeleton's clip, or the stem of the pictures <name>0001.png, <name>0002.png, ...
  std::string_view name;
  bool loop = false;
  int frames = 1;
  double frameTime = 0;
  // Grows with every request; 0 while nothing has been played in this use.
  int plays = 0;
};

// The particle system of a particle effect.
struct EffectEmitter {
  bool visible = true;
  // Once false, the particles already emitted live on and no more follow.
  bool emitting = true;
  qz::Point scale{1, 1};
  // Overrides of the particle definition: degrees, degrees and seconds.
  std::optional<double> startSpin;
  std::optional<double> angle;
  std::optional<double> life;
};

struct EffectLook {
  qz::Point position;
  int zOrder = 0;
  // Degrees, clockwise.
  double rotation = 0;
  qz::Point scale{1, 1};
  bool visible = true;

  // These apply to the content alone, not to effects that hang from this one.
  double opacity = kOpaque;
  double contentScaleX = 1;
  EffectClip clip;
  // When not empty, the picture (without ".png") shown in place of the row's.
  std::string_view picture;
  // A particle effect has one from entering the scene until it is marked removed.
  std::optional<EffectEmitter> emitter;
};

}  // namespace battle
