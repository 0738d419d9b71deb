// What the skills that bring new actors onto the map have in common.
#pragma once

#include <optional>

#include "rules/tables/ActorInfo.h"

namespace battle {

class Actor;
class CustomData;

// Fields 2 to 4 of a summoning skill's custom_data.
struct SummonTerms {
  static SummonTerms Read(const CustomData& data, double defaultRatio = 0);

  // The monster's row, with its hit points and attack taken from `model` where a ratio is not 0.
  qz::ActorInfo Apply(const qz::ActorInfo& row, const qz::ActorInfo& model) const;

  double hpRatio = 0;
  double atkRatio = 0;
  double life = 0;  // seconds
};

// A summoned unit on the side that the summoner fights for. It is not on the map yet.
Actor* CreateSummon(const Actor& summoner, qz::ActorInfo data);

// Puts a new actor on the map, with a flash at its feet.
void PlaceSummon(Actor& unit, qz::Point position, qz::Point finalTarget, int flashEffectId);

}  // namespace battle
