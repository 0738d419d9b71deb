// The damage formula, and the rolls that decide a blow.
#pragma once

#include "battle/ActorParams.h"

namespace battle {

class Actor;
class ActorBase;

ActorParams CreateActorParams(const Actor& actor);

// `ratio` is the share of the attack in percent; `fixed` is added unreduced. Draws nothing.
double AttackFormula(const ActorParams& params, const Actor& target, double ratio = 100,
                     double fixed = 0);

// Rolls for a hit, then for a critical one, and queues the loss on the target. False for a miss,
// and without a draw for an absent or dead target or a hero altar.
bool HurtEnemy(const ActorParams& params, ActorBase* target, double ratio = 100, double fixed = 0,
               bool mustHit = false);

}  // namespace battle
