/*
 * Turns a skill's row into the object that runs it. A constant table pairs a skill type and a list
 * of ids with a function that builds one class, and CreateSkill walks it from the top. The order
 * of the rows matters: a row without ids takes whatever is left of its type, so it has to stand
 * below the rows of that type that name their ids.
 */
#include "battle/skill/SkillKinds.h"

#include <algorithm>

#include "battle/skill/kinds/AreaSkills.h"
#include "battle/skill/kinds/ControlSkills.h"
#include "battle/skill/kinds/HookPassives.h"
#include "battle/skill/kinds/LastingPassives.h"
#include "battle/skill/kinds/NormalSkills.h"
#include "battle/skill/kinds/ProjectileSkills.h"
#include "battle/skill/kinds/StrikeSkills.h"
#include "battle/skill/kinds/SummonSkills.h"
#include "battle/skill/kinds/SupportSkills.h"

namespace battle {
namespace {

using qz::SkillType;

struct SkillKind {
  bool Serves(const qz::SkillInfo& info) const {
    // An id counts only together with its type. An Active row with id 1054 does not become a
    // FastHit, which is listed under Normal; it falls through to the plain SkillBase row.
    return info.type == type && (ids.empty() || std::ranges::find(ids, info.id) != ids.end());
  }

  SkillType type;
  // A plain function pointer is enough, because Make has the same signature for whichever class it
  // is instantiated with.
  std::shared_ptr<SkillBase> (*make)(Actor&, const qz::SkillInfo&);
  std::vector<int> ids;  // none: every other id of the type
};

// Kind must derive from SkillBase and take the actor and the row in its constructor, or its table
// row does not compile.
template <typename Kind>
std::shared_ptr<SkillBase> Make(Actor& actor, const qz::SkillInfo& info) {
  return std::make_shared<Kind>(actor, info);
}

// The first row that serves a skill builds it.
const SkillKind kKinds[] = {
    {SkillType::Normal, Make<FastHit>, {1054, 1061}},
    {SkillType::Normal, Make<FireNormalSkill>, {1059}},
    {SkillType::Normal, Make<IceNormalSkill>, {1060}},
    {SkillType::Normal, Make<MummyNormalSkill>, {14}},
    {SkillType::Normal, Make<GunNormalSkill>, {15, 16, 27, 60}},
    {SkillType::Normal, Make<SnipeNormalSkill>, {17, 35, 36, 37}},
    {SkillType::Normal, Make<NormalSkill>},

    {SkillType::Active, Make<SuddenStrike>, {1057}},
    {SkillType::Active, Make<BarrageShot>, {1066, 1067}},
    {SkillType::Active, Make<BarrageShotPVE>, {1121}},
    {SkillType::Active, Make<NuclearDetected>, {1056, 1077}},
    {SkillType::Active, Make<AngelCure>, {1044, 1045, 1078, 1079}},
    {SkillType::Active, Make<FireworkShot>, {1072}},
    {SkillType::Active, Make<BlinkStrike>, {1035}},
    {SkillType::Active, Make<BandageTwine>, {1038}},
    {SkillType::Active, Make<BlockLong>, {1046}},
    {SkillType::Active, Make<HitBackShort>, {1031}},
    {SkillType::Active, Make<EvilSweep>, {1050, 1051}},
    {SkillType::Active, Make<ImproveSelf>, {1028, 1052, 1055, 1081, 1082, 1120, 2017}},
    {SkillType::Active, Make<ImproveMate>, {1071, 2023, 2026}},
    {SkillType::Active, Make<SummonShadow>, {1075, 2033}},
    {SkillType::Active, Make<Summon>, {1032, 1041, 1042, 1047, 1074, 2035, 2036}},
    {SkillType::Active, Make<ThunderChain>, {1058, 1108, 1109, 1110, 1111, 1112, 2010}},
    {SkillType::Active, Make<Taunt>, {1113, 2034}},
    {SkillType::Active, Make<SkillBase>},

    {SkillType::Passive, Make<SneakPassive>, {1033, 1034}},
    {SkillType::Passive, Make<DeadEffectPassive>, {1068, 1114, 1115, 1116, 1117, 1118}},
    {SkillType::Passive, Make<GetHurtPassive>, {1093, 2006, 2007}},
    {SkillType::Passive, Make<KillSummonPassive>, {2032}},
    {SkillType::Passive, Make<WillDeadReborn>, {2031}},
    {SkillType::Passive, Make<HaloPassive>},
    {SkillType::BuffPassive, Make<BuffPassive>},

    {SkillType::Area, Make<OriginalFury>, {1083, 2018, 2024, 2025}},
    {SkillType::Area, Make<ExtremeCold>, {2021}},
    {SkillType::Area, Make<JusticeTrial>, {2022}},
    {SkillType::Area, Make<AreaSkill>},
};

}  // namespace

std::shared_ptr<SkillBase> CreateSkill(Actor& actor, const qz::SkillInfo& info) {
  // A Passive with id 2006 passes the SneakPassive and DeadEffectPassive rows and stops at
  // GetHurtPassive. A Passive with id 3000 is named nowhere and ends at HaloPassive.
  for (const SkillKind& kind : kKinds) {
    if (kind.Serves(info)) return kind.make(actor, info);
  }
  // Every type in the table closes with a row without ids, so an unknown id alone never leads
  // here.
  return nullptr;
}

}  // namespace battle
