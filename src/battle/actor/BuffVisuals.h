// The effects that an actor wears for its buffs, with the tint, size and opacity that they give it.
// Buffs that share an effect share one of these.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/Color.h"
#include "battle/effect/EffectHandle.h"

namespace battle {

class ActorBase;

class BuffVisuals {
 public:
  explicit BuffVisuals(ActorBase& actor) : actor_(actor) {}

  // An effect that ends by itself is played once and not counted.
  void Add(int effectId);
  void Remove(int effectId);
  void RemoveAll();
  // The actor has entered the map: puts on what it was given before that.
  void OnEnter();
  // Of those worn now, with their tints.
  void SetShown(bool shown);
  // The body has grown: what is not at the feet moves up with it.
  void Raise(double distance);

 private:
  struct Worn {
    int count = 1;
    EffectHandle effect;
    std::optional<Color> color;
    std::optional<double> scale;
    bool changesOpacity = false;
    bool shown = true;
  };

  void TakeOff(Worn& worn);

  ActorBase& actor_;
  std::map<int, Worn> vBuffEffects_;
  std::vector<int> waiting_;  // one entry for each buff given off the map
};

}  // namespace battle
