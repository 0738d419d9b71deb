// What a unit, hero or monster would be, shown before the player pays for it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/enums/BattleEnums.h"

namespace qz {
struct ActorInfo;
struct SkillInfo;
}  // namespace qz

namespace client {

// The rows of these skills, without the normal attacks and the ids that have none.
std::vector<const qz::SkillInfo*> GetSpecialSkills(std::span<const int> skillIds);

// Puts the career's icon into the panel's "Node_career", in place of any other.
void ShowCareer(Node& panel, qz::CareerType career);
// Fills the panel's name, career, skills and four stats.
void ShowActorInfo(Node& panel, const qz::ActorInfo& info);
// Stands the figure on the floor of the holder, at `scale` times its row's or as large as fits.
void AddStandingFigure(Node& holder, const qz::ActorInfo& info, double scale);

// A card with all of that, which fades in.
Owned<Node> MakeActorInfoTip(const qz::ActorInfo& info);

}  // namespace client
