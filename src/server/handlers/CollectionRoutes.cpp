// Unlocking heroes, skills and units, raising their stars, and equipping skills.
#include "server/Lists.h"
#include "server/handlers/Handlers.h"
#include "server/player/Views.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::HeroSkillType;
using qz::RequestID;

// Serves heroes and skills alike, as both have a star count. The cost is looked up by the present
// star, so this must come before the star is raised. LEVEL_MAX is the answer at the top star and
// also where the table has no further cost; otherwise the result is that of the payment.
template <typename Owned>
ErrorCode RaiseStar(Player& player, Owned& owned, const std::vector<qz::ItemCost>& costs) {
  const qz::ItemCost* cost = qz::FindStarCost(costs, owned.star());
  if (!cost || owned.star() >= qz::kMaxStar) return ErrorCode::LEVEL_MAX;
  owned.set_star(owned.star() + 1);
  player.Count(Deed::StarUp);
  return player.Pay(cost->Amounts());
}

// Goes by the id of the player's own record, not by `hid`, the hero's id in the tables.
war::HeroProto* FindHero(Player& player, int recordId) {
  return FindBy(*player.record.mutable_heroes(), &war::HeroProto::id, recordId);
}

// Likewise the record's id, not `skill_id`, the skill's id in the tables. HeroEquipSkill passes
// its request's `skill_id` here, so that one is a record id in spite of its name.
war::SkillProto* FindSkill(Player& player, int recordId) {
  return FindBy(*player.record.mutable_skills(), &war::SkillProto::id, recordId);
}

ErrorCode HeroUnlock(const Call& call, const war::SyntheticHeroRequest& request) {
  const qz::ActorInfo* hero = call.Tables().actors.GetHeroInfo(request.hid());
  if (!hero) return ErrorCode::FAIL;
  if (FindBy(call.Record().heroes(), &war::HeroProto::hid, hero->id)) {
    return ErrorCode::RECEIVED_ALREADY;
  }
  Player player = call.Edit();
  player.AddHero(hero->id);
  return player.Pay(hero->unlock.Amounts());
}

ErrorCode HeroEvo(const Call& call, const war::UpgradeHeroStarRequest& request) {
  Player player = call.Edit();
  war::HeroProto* hero = FindHero(player, request.id());
  const qz::ActorInfo* info = hero ? call.Tables().actors.GetHeroInfo(hero->hid()) : nullptr;
  return info ? RaiseStar(player, *hero, info->star_cost) : ErrorCode::FAIL;
}

ErrorCode HeroEquipSkill(const Call& call, const war::EquipSkillRequest& request) {
  Player player = call.Edit();
  war::HeroProto* hero = FindHero(player, request.hero_id());
  const auto slot = static_cast<HeroSkillType>(request.index());
  const bool isActive = slot == HeroSkillType::Active;
  // The cast lets through whatever number was sent, so other values are refused here, and the code
  // below need only tell Active from Passive.
  if (!hero || (!isActive && slot != HeroSkillType::Passive)) return ErrorCode::FAIL;

  // Takes off what the slot holds before the new skill is checked. Putting on the skill already
  // worn there thus passes the test of `isequipped` below.
  if (auto* worn = FindSkill(player, isActive ? hero->active_skill() : hero->passive_skill())) {
    worn->set_isequipped(0);
  }
  // An id of 0 only takes the old skill off, and the slot then stores 0.
  if (request.skill_id() != 0) {
    war::SkillProto* skill = FindSkill(player, request.skill_id());
    const auto* info = skill ? call.Tables().skills.GetHeroSkillInfo(skill->skill_id()) : nullptr;
    // The skill must be of the slot's type. One still marked as equipped is in use elsewhere, so a
    // single record cannot serve two heroes.
    if (!info || info->type != slot || skill->isequipped() != 0) return ErrorCode::FAIL;
    skill->set_isequipped(1);
  }
  if (isActive) {
    hero->set_active_skill(request.skill_id());
  } else {
    hero->set_passive_skill(request.skill_id());
  }
  return ErrorCode::SUCCESS;
}

ErrorCode SkillUnlock(const Call& call, const war::SyntheticSkillRequest& request) {
  const qz::HeroSkillInfo* skill = call.Tables().skills.GetHeroSkillInfo(request.skill_id());
  if (!skill || skill->type == HeroSkillType::Halo) return ErrorCode::FAIL;
  if (FindBy(call.Record().skills(), &war::SkillProto::skill_id, skill->id)) {
    return ErrorCode::RECEIVED_ALREADY;
  }
  Player player = call.Edit();
  player.AddSkill(skill->id);
  return player.Pay(skill->unlock_cost.Amounts());
}

ErrorCode SkillEvo(const Call& call, const war::UpgradeSkillRequest& request) {
  Player player = call.Edit();
  war::SkillProto* skill = FindSkill(player, request.id());
  const auto* info = skill ? call.Tables().skills.GetHeroSkillInfo(skill->skill_id()) : nullptr;
  return info ? RaiseStar(player, *skill, info->star_cost) : ErrorCode::FAIL;
}

ErrorCode UnitUnlock(const Call& call, const war::SyntheticRoleRequest& request) {
  const qz::SoldierStrongInfo* unit = call.Tables().strong.GetSoldierStrongInfo(request.role_id());
  if (!unit) return ErrorCode::FAIL;
  const RecordProgress progress(call.Record(), call.Tables());
  if (progress.OwnsUnit(unit->id)) return ErrorCode::RECEIVED_ALREADY;
  // In spite of its name, `next_unlock` is the unit that must be owned before this one.
  if (!progress.OwnsUnit(unit->next_unlock)) return ErrorCode::PRE_UNIT_LOCKED;
  const auto price = unit->GetUnlockPrice(static_cast<qz::UnlockPayType>(request.type()));
  if (!price) return ErrorCode::FAIL;
  Player player = call.Edit();
  player.AddUnit(unit->id);
  return player.Pay({*price});
}

// Debris is spare once what it raises has all its stars.
bool IsSpareDebris(const Call& call, int itemId) {
  // The first owned hero or skill that is unlocked with this item decides. Debris of something not
  // owned yet is not spare, as it is still needed to unlock it, nor is an item that unlocks
  // nothing the player has.
  for (const war::HeroProto& hero : call.Record().heroes()) {
    const qz::ActorInfo* info = call.Tables().actors.GetHeroInfo(hero.hid());
    if (info && info->unlock.itemId == itemId) return hero.star() >= qz::kMaxStar;
  }
  for (const war::SkillProto& skill : call.Record().skills()) {
    const qz::HeroSkillInfo* info = call.Tables().skills.GetHeroSkillInfo(skill.skill_id());
    if (info && info->unlock_cost.itemId == itemId) return skill.star() >= qz::kMaxStar;
  }
  return false;
}

ErrorCode ExchangeDebris(const Call& call, const war::ExchangeItemRequest& request) {
  // A count of 0 or less is refused, since a negative one would turn both the grant and the
  // payment round.
  if (request.item_num() <= 0 || !IsSpareDebris(call, request.item_id())) return ErrorCode::FAIL;
  Player player = call.Edit();
  // The exchange is one for one: 5 debris bring 5 WarGold.
  player.Grant({{qz::ItemID::WarGold, request.item_num()}});
  return player.Pay({{request.item_id(), request.item_num()}});
}

}  // namespace

void AddCollectionRoutes(Router& router) {
  router.Add<RequestID::HeroUnlock>(HeroUnlock);
  router.Add<RequestID::HeroEvo>(HeroEvo);
  router.Add<RequestID::HeroEquipSkill>(HeroEquipSkill);
  router.Add<RequestID::SkillUnlock>(SkillUnlock);
  router.Add<RequestID::SkillEvo>(SkillEvo);
  router.Add<RequestID::UnitUnlock>(UnitUnlock);
  router.Add<RequestID::ExchangeDebris>(ExchangeDebris);
}

}  // namespace server
