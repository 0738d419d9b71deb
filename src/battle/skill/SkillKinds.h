// The table of skill kinds: the class that serves each type and id.
#pragma once

#include <memory>

#include "battle/skill/SkillBase.h"

namespace battle {

// Null for a row of an unknown type.
std::shared_ptr<SkillBase> CreateSkill(Actor& actor, const qz::SkillInfo& info);

}  // namespace battle
