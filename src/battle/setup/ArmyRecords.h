// A player's heroes and skills as the entry record of a battle carries them.
#pragma once

#include "protocol/pb/BattleProto.pb.h"
#include "rules/tables/HeroData.h"
#include "rules/tables/SkillInfo.h"

namespace battle {

war::HeroProto MakeHeroProto(const qz::HeroRecord& hero);
war::SkillProto MakeSkillProto(const qz::SkillRecord& skill);

}  // namespace battle
