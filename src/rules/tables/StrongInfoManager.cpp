/*
 * Works out what heroes and units amount to at their star or level, from role.csv and the rows of
 * the actor manager. A hero comes as a record or as a protobuf message, which is first reduced to
 * a record; both then go through MakeHeroData, on which the final info and the power estimate are
 * built. The actor manager is kept by reference, so it must outlive this object. What has no row
 * gives nothing, or a power of 0.
 */
#include "rules/tables/StrongInfoManager.h"

#include <algorithm>

#include "protocol/pb/HeroProto.pb.h"
#include "rules/Growth.h"
#include "rules/tables/ActorInfoManager.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

// 100 HP and 20 attack make 100 * 0.5 + 20 * 5 = 150. A property that is not listed adds nothing.
constexpr std::pair<Property, double> kPowerWeights[] = {
    {Property::HP, 0.5},  {Property::Atk, 5},    {Property::Def, 10},    {Property::Speed, 10},
    {Property::Crit, 16}, {Property::Dodge, 16}, {Property::SuckHp, 16}, {Property::Reflect, 16},
};
constexpr int kPowerPerSkillStar = 150;

SoldierStrongInfo ReadRole(const CsvRow& row) {
  return {.id = row.Int("id"),
          .unlock = ParsePrices(row.Text("unlock"), ';'),
          .camp = row.Int("camp"),
          .position = row.Int("position"),
          .quality = row.Int("quality"),
          .next_unlock = row.Int("next_unlock")};
}

// A message without a star counts as star 1; the other fields fall back to their protobuf
// defaults.
HeroRecord ToRecord(const war::HeroProto& proto) {
  return {.id = proto.id(),
          .hid = proto.hid(),
          .star = proto.has_star() ? proto.star() : 1,
          .halo_skill = proto.halo_skill(),
          .passive_skill = proto.passive_skill(),
          .active_skill = proto.active_skill()};
}

int CurrencyOf(UnlockPayType pay) {
  switch (pay) {
    case UnlockPayType::Gold:
      return ItemID::Gold;
    case UnlockPayType::WarGold:
      return ItemID::WarGold;
    case UnlockPayType::Diamond:
      return ItemID::Diamond;
  }
  return 0;
}

}  // namespace

std::optional<ItemAmount> SoldierStrongInfo::GetUnlockPrice(UnlockPayType pay) const {
  const auto price = std::ranges::find(unlock, CurrencyOf(pay), &ItemAmount::itemId);
  if (price == unlock.end()) return std::nullopt;
  return *price;
}

StrongInfoManager::StrongInfoManager(TableSource& source, const ActorInfoManager& actors)
    : actors_(actors), roles_(source.ReadTable("role.csv", ReadRole)) {}

std::vector<int> StrongInfoManager::GetAllUnitId() const {
  std::vector<int> ids;
  for (const auto& [id, role] : roles_) ids.push_back(id);
  return ids;
}

std::optional<HeroData> StrongInfoManager::MakeHeroData(const HeroRecord& record) const {
  const ActorInfo* row = actors_.GetHeroInfo(record.hid);
  if (!row) return std::nullopt;
  HeroData hero{record, row->quality, row->name, row->property};
  // An id of 0 marks a hero that is not owned; an owned one keeps the halo of its record.
  if (hero.id == 0) hero.halo_skill = row->born_skill;
  // Starts from the row's base value, not from the hero's copy that is being overwritten. A
  // property without a growth ratio keeps its base value.
  for (const auto& [property, ratio] : row->growth) {
    hero.property[property] = CalHeroProperty(property, hero.star, row->property[property], ratio);
  }
  return hero;
}

std::optional<HeroData> StrongInfoManager::MakeHeroData(const war::HeroProto& proto) const {
  return MakeHeroData(ToRecord(proto));
}

std::optional<ActorInfo> StrongInfoManager::GetHeroFinalInfo(const HeroRecord& record,
                                                             const SkillLibrary& skills) const {
  const auto hero = MakeHeroData(record);
  if (!hero) return std::nullopt;
  // Not null: MakeHeroData has found this same row, or the method would have returned above.
  ActorInfo info = *actors_.GetHeroInfo(hero->hid);
  info.property = hero->property;
  for (const HeroSkillType slot : kHeroSkillSlots) {
    const SkillData* worn = FindIn(skills, hero->Slot(slot));
    // An empty slot still adds its 0, so that each skill keeps its place at the end of the list.
    info.skill.push_back(worn ? worn->skill_id : 0);
    if (worn) info.skillData[worn->skill_id] = *worn;
  }
  return info;
}

std::optional<ActorInfo> StrongInfoManager::GetHeroFinalInfo(const war::HeroProto& proto,
                                                             const SkillLibrary& skills) const {
  return GetHeroFinalInfo(ToRecord(proto), skills);
}

std::optional<ActorInfo> StrongInfoManager::GetUnitFinalInfo(int unitId, int level) const {
  const ActorInfo* row = actors_.GetSoldierInfo(unitId);
  if (!row) return std::nullopt;
  ActorInfo info = *row;
  for (const auto& [property, ratio] : row->growth) {
    info.property[property] = CalUnitProp(level, row->property[property], ratio);
  }
  return info;
}

double StrongInfoManager::CalculateHeroPower(const HeroRecord& record,
                                             const SkillLibrary& skills) const {
  const auto hero = MakeHeroData(record);
  if (!hero) return 0;
  double power = 0;
  for (const auto& [property, weight] : kPowerWeights) power += hero->property[property] * weight;
  // The halo is left out of the estimate.
  for (const int skillRecordId : {hero->active_skill, hero->passive_skill}) {
    if (const SkillData* skill = FindIn(skills, skillRecordId)) {
      // The whole sum is rounded down, not just the skill's share: 1000.5 with a skill of star 3
      // gives 1450.5, so 1450. Without a skill the fraction stays.
      power = std::floor(power + skill->star * kPowerPerSkillStar);
    }
  }
  return power;
}

}  // namespace qz
