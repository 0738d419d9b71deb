// The buffs that actors hold for as long as they stand in a skill's area effect.
#pragma once

#include <map>
#include <span>

#include "battle/buff/HeldBuffs.h"

namespace battle {

class TerrainBuffs {
 public:
  // Those who have left lose their buffs and newcomers get them. One that refuses them all is
  // tried again at the next check.
  void DidCollide(std::span<ActorBase* const> actors, std::span<const int> buffIds,
                  BuffSource source);
  void ClearLeavers(std::span<ActorBase* const> actors);
  void OnClearTerrain() { ClearLeavers({}); }

  // Alive, open to buffs, and without a record yet.
  bool IsNewcomer(const ActorBase& actor) const;
  HeldBuffs& RecordOf(const ActorBase& actor);

 private:
  std::map<int, HeldBuffs> byTag_;
};

}  // namespace battle
