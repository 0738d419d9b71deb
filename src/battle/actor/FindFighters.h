// The scan by which skills and effects choose their targets.
#pragma once

#include <vector>

#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"

namespace battle {

// The actors of a world that pass the test, in order of creation. Hero altars are never asked.
template <typename Test>
std::vector<Actor*> FindFighters(const ActorManager& world, Test test) {
  std::vector<Actor*> found;
  for (ActorBase* actor : world.GetAllActors()) {
    Actor* fighter = actor->AsActor();
    if (fighter && test(*fighter)) found.push_back(fighter);
  }
  return found;
}

}  // namespace battle
