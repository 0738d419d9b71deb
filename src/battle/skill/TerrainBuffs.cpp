/*
 * Compares the actors now standing in a terrain with the records kept by actor tag. Leavers are
 * dealt with first, then buffs go to those without a record.
 */
#include "battle/skill/TerrainBuffs.h"

#include <algorithm>

#include "battle/actor/ActorBase.h"

namespace battle {

void TerrainBuffs::DidCollide(std::span<ActorBase* const> actors, std::span<const int> buffIds,
                              BuffSource source) {
  ClearLeavers(actors);
  for (ActorBase* actor : actors) {
    if (!IsNewcomer(*actor)) continue;
    HeldBuffs given;
    given.Give(*actor, buffIds, source);
    // An empty record would make IsNewcomer false and so rule out another try.
    if (!given.empty()) RecordOf(*actor) = std::move(given);
  }
}

void TerrainBuffs::ClearLeavers(std::span<ActorBase* const> actors) {
  for (auto record = byTag_.begin(); record != byTag_.end();) {
    if (std::ranges::find(actors, record->first, &ActorBase::GetTag) != actors.end()) {
      ++record;
    } else {
      record->second.Remove();
      // erase returns the next record, so the iterator is advanced only for those that stay.
      record = byTag_.erase(record);
    }
  }
}

bool TerrainBuffs::IsNewcomer(const ActorBase& actor) const {
  return !actor.IsDead() && actor.IsCanBuffed() && !byTag_.contains(actor.GetTag());
}

// Creates an empty record if there is none, which already ends the actor's time as a newcomer.
HeldBuffs& TerrainBuffs::RecordOf(const ActorBase& actor) { return byTag_[actor.GetTag()]; }

}  // namespace battle
