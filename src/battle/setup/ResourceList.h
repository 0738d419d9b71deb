// What the loader reads ahead of a battle, so that no wave waits for a file.
#pragma once

#include <string>
#include <vector>

#include "rules/tables/MissionInfo.h"

namespace qz {
struct ActorInfo;
}

namespace battle {

class GameDataManager;

struct ResourceList {
  std::size_t GetTotal() const;

  std::vector<int> sounds;
  std::vector<std::string> particles;  // without ".plist"
  std::vector<std::string> skeletons;
  std::vector<std::string> sheets;  // with ".plist"
  std::vector<std::string> images;  // with ".png"
};

// The skeleton or the frame model of an actor's row, and its head.
void AddFigure(ResourceList& list, const qz::ActorInfo& actor);

// `common`, which every battle needs, and all that may come onto the battle's field: the figures,
// heads, sounds, effects and buffs of its plan's monsters, of every player's heroes and units, of
// the units on this player's buttons, of what the units evolve into, of the King's skills and of
// the monsters that players may send, and the effects that the battle itself shows. Each item is
// listed once.
ResourceList ListResources(const GameDataManager& battle, ResourceList common);

}  // namespace battle
