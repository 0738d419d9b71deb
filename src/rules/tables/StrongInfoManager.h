// How units are unlocked, and what a player's heroes and units come to at their star or level.
#pragma once

#include "rules/Lookup.h"
#include "rules/tables/ActorInfo.h"
#include "rules/tables/HeroData.h"

namespace war {
class HeroProto;
}

namespace qz {

class ActorInfoManager;
class TableSource;

// role.csv: a unit that players collect.
struct SoldierStrongInfo {
  // The price in that currency, when the unit is sold for it.
  std::optional<ItemAmount> GetUnlockPrice(UnlockPayType pay) const;

  int id = 0;
  std::vector<ItemAmount> unlock;  // any one of these prices, one per item
  int camp = 0;                    // its race
  int position = 0;                // its slot there, from 1
  int quality = 0;                 // steepens its experience curve
  int next_unlock = 0;             // the unit that must be owned first
};

// An id without a row gives null, or nothing.
class StrongInfoManager {
 public:
  StrongInfoManager(TableSource& source, const ActorInfoManager& actors);

  const SoldierStrongInfo* GetSoldierStrongInfo(int id) const { return FindIn(roles_, id); }
  const std::map<int, SoldierStrongInfo>& GetSoldierStrongInfos() const { return roles_; }
  // In rising order.
  std::vector<int> GetAllUnitId() const;

  // A hero that is not owned shows the skill id of its own halo as `halo_skill`.
  std::optional<HeroData> MakeHeroData(const HeroRecord& record) const;
  std::optional<HeroData> MakeHeroData(const war::HeroProto& proto) const;

  // Its `skill` list ends with the ids of its halo, passive and active skill; 0 for none.
  std::optional<ActorInfo> GetHeroFinalInfo(const HeroRecord& record,
                                            const SkillLibrary& skills) const;
  std::optional<ActorInfo> GetHeroFinalInfo(const war::HeroProto& proto,
                                            const SkillLibrary& skills) const;
  std::optional<ActorInfo> GetUnitFinalInfo(int unitId, int level = 1) const;

  // An estimate from its stats and the stars of its passive and active skill.
  double CalculateHeroPower(const HeroRecord& record, const SkillLibrary& skills) const;
  // An army's total is not worked out: nothing shows it.
  static double CalculationTotalPower() { return 0; }

 private:
  const ActorInfoManager& actors_;
  std::map<int, SoldierStrongInfo> roles_;
};

}  // namespace qz
