/*
 * Keeps the heroes, skills and units in three maps that the server's lists fill and that local
 * changes and star-up replies then adjust. The constructor subscribes one handler per kind of
 * reply, and each handler changes its map before it dispatches the update event. EquipSkill and
 * UpgradeUnit change the maps without announcing anything. A list is merged into what is already
 * there: entries are added or replaced, and only Reset removes them.
 */
#include "client/player/Army.h"

#include <algorithm>

#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/player/Replies.h"
#include "engine/core/Log.h"
#include "protocol/pb/HeroProto.pb.h"
#include "protocol/pb/RoleProto.pb.h"
#include "protocol/pb/SkillProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Growth.h"

namespace client {
namespace {

// The record that a successful star-up was asked for; null when there is nothing to raise.
template <class Records, class Request>
auto* FindEvolved(Records& records, int state, const Request* sent) {
  // The request can be null, and then there is no record to find. CheckSuccess is asked even so,
  // which keeps a refused star-up out of the warning branch below.
  auto* record = sent ? qz::FindIn(records, sent->id()) : nullptr;
  if (!CheckSuccess(state)) {
    record = nullptr;
  } else if (!record) {
    LogWarning("Ignored the star-up of an unknown record");
  }
  return record;
}

}  // namespace

Army::Army() {
  handlers_.Add<qz::RequestID::GetHeroList>(this, &Army::OnGetHeroList);
  handlers_.Add<qz::RequestID::GetSkills>(this, &Army::OnGetSkills);
  handlers_.Add<qz::RequestID::GetUnitList>(this, &Army::OnGetUnitList);
  handlers_.Add<qz::RequestID::HeroEvo>(this, &Army::HeroEvoRes);
  handlers_.Add<qz::RequestID::SkillEvo>(this, &Army::SkillEvoRes);
}

// The map is keyed by record id, so this has to walk it. If several records share a row, the one
// with the lowest record id is returned.
const qz::HeroData* Army::FindHero(int hid) const {
  for (const auto& [id, hero] : heroes_) {
    if (hero.hid == hid) return &hero;
  }
  return nullptr;
}

const qz::SkillData* Army::FindSkill(int skillId) const {
  for (const auto& [id, skill] : skills_) {
    if (skill.skill_id == skillId) return &skill;
  }
  return nullptr;
}

bool Army::HaveIdleSkill(qz::HeroSkillType type) const {
  return std::ranges::any_of(skills_, [type](const auto& entry) {
    return entry.second.type == type && !entry.second.IsEquipped();
  });
}

void Army::EquipSkill(int heroRecordId, qz::HeroSkillType slot, int skillRecordId) {
  qz::HeroData* hero = qz::FindIn(heroes_, heroRecordId);
  if (!hero) return;
  // Taking off comes before putting on. If the slot is given the skill it already holds, the state
  // goes to 0 and back to 1; the other way round the equipped skill would end up marked as free.
  if (qz::SkillData* takenOff = qz::FindIn(skills_, hero->Slot(slot))) takenOff->state = 0;
  if (qz::SkillData* putOn = qz::FindIn(skills_, skillRecordId)) putOn->state = 1;
  // Written last, because the old id in the slot is what finds the skill to take off.
  hero->Slot(slot) = skillRecordId;
}

void Army::UpgradeUnit(int unitId, int addExp) {
  UnitData* unit = qz::FindIn(units_, unitId);
  // The row supplies the quality that the growth depends on, so a unit that is owned but has no
  // row stays as it is.
  const qz::SoldierStrongInfo* row = qz::Tables().strong.GetSoldierStrongInfo(unitId);
  if (!unit || !row) return;
  const qz::UnitLevel grown = qz::CalSoldierUpgrade({unit->level, unit->exp}, row->quality, addExp,
                                                    qz::Rules().ROLE_MAX_LEVEL);
  unit->level = grown.level;
  unit->exp = grown.exp;
}

void Army::Reset() {
  heroes_.clear();
  skills_.clear();
  units_.clear();
}

void Army::OnGetHeroList(const war::GetHerosResponse& push) {
  // An empty list changes nothing and sends no event.
  if (push.heroprotos().empty()) return;
  for (const war::HeroProto& proto : push.heroprotos()) {
    // A hero without a table row is skipped alone; the rest of the list is still stored.
    if (const auto hero = qz::Tables().strong.MakeHeroData(proto)) {
      heroes_[hero->id] = *hero;
    } else {
      LogWarning("Skipped hero {}, which has no row", proto.hid());
    }
  }
  qz::dispatchEvent(qz::HERO_UPDATE{});
}

void Army::OnGetSkills(const war::GetSkillsResponse& push) {
  if (push.skillproto().empty()) return;
  for (const war::SkillProto& proto : push.skillproto()) {
    if (const auto skill = qz::Tables().skills.MakeSkillData(proto)) {
      skills_[skill->id] = *skill;
    } else {
      LogWarning("Skipped skill {}, which has no row", proto.skill_id());
    }
  }
  qz::dispatchEvent(qz::SKILL_UPDATE{});
}

void Army::OnGetUnitList(const war::SelRoleProtosResponse& push) {
  // Unlike the two lists above, an empty one still sends its event.
  for (const war::RoleProto& unit : push.roleprotos()) {
    AddUnitList({unit.role_id(), unit.level(), unit.exp(), unit.num()});
  }
  qz::dispatchEvent(qz::UNIT_UPDATE{});
}

void Army::HeroEvoRes(const war::UpgradeHeroStarResponse& reply,
                      const war::UpgradeHeroStarRequest* sent) {
  qz::HeroData* hero = FindEvolved(heroes_, reply.state(), sent);
  if (!hero) return;
  // The star is raised first so that MakeHeroData works from the new one. If it gives nothing,
  // value_or keeps the record with just the star changed.
  ++hero->star;
  *hero = qz::Tables().strong.MakeHeroData(*hero).value_or(*hero);
  qz::dispatchEvent(qz::HERO_UPDATE{.bEvo = true});
}

void Army::SkillEvoRes(const war::UpgradeSkillResponse& reply,
                       const war::UpgradeSkillRequest* sent) {
  qz::SkillData* skill = FindEvolved(skills_, reply.state(), sent);
  if (!skill) return;
  ++skill->star;  // its values follow with the next skill list
  qz::dispatchEvent(qz::SKILL_UPDATE{});
}

}  // namespace client
