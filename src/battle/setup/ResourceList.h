// What the loader reads ahead of a battle, so that no wave waits for a file.
#pragma once

#include <string>
#include <vector>

#include "rules/tables/MissionInfo.h"

namespace qz {
struct ActorInfo;
}

namespace battle {

class Content;

struct ResourceList {
  std::size_t GetTotal() const;

  std::vector<int> sounds;
  std::vector<std::string> particles;  // without ".plist"
  std::vector<std::string> skeletons;
  std::vector<std::string> sheets;  // with ".plist"
  std::vector<std::string> images;  // with ".png"
};

// The skeleton or the frame model of an actor's row.
void AddFigure(ResourceList& list, const qz::ActorInfo& actor);

// `common`, which every battle needs, and the figures, sounds and effects of the plan's monsters.
// Each sound is listed once.
ResourceList ListResources(const Content& content, const qz::MonsterPlan& plan,
                           ResourceList common);

}  // namespace battle
