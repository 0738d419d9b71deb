// The tables of everything that stands or walks on the battle map. An unknown id gives null.
#pragma once

#include "rules/Lookup.h"
#include "rules/tables/ActorInfo.h"

namespace qz {

class LanguageManager;
class TableSource;

class ActorInfoManager {
 public:
  ActorInfoManager(TableSource& source, const LanguageManager& texts);

  const ActorInfo* GetKingInfo(int id = kKingId) const { return FindIn(kings_, id); }
  const KingLevelInfo* GetKingLevelInfo(int id = kKingId) const { return FindIn(kingLevels_, id); }

  const ActorInfo* GetHeroInfo(int id) const { return FindIn(heroes_, id); }
  const std::map<int, ActorInfo>& GetHeroInfo() const { return heroes_; }
  const HeroLevelInfo* GetHeroLevelInfo(int id) const { return FindIn(heroLevels_, id); }

  const ActorInfo* GetMonsterInfo(int id) const { return FindIn(monsters_, id); }
  const std::map<int, ActorInfo>& GetMonsterInfo() const { return monsters_; }

  // In the order of the shop; positions count from 1.
  const MonBuyInfo* GetMonBuyInfo(int position) const { return AtPosition(offers_, position); }
  const std::vector<MonBuyInfo>& GetMonBuyInfo() const { return offers_; }
  // The first offer of that monster.
  const MonBuyInfo* GetMonBuyInfoByMonId(int monsterId) const;

  const ActorInfo* GetSoldierInfo(int id) const { return FindIn(soldiers_, id); }
  const std::map<int, ActorInfo>& GetSoldierInfos() const { return soldiers_; }

  const RaceInfo* GetRaceInfo(int id) const { return FindIn(races_, id); }
  const std::map<int, RaceInfo>& GetRaceInfos() const { return races_; }

 private:
  std::map<int, ActorInfo> kings_;
  std::map<int, KingLevelInfo> kingLevels_;
  std::map<int, ActorInfo> heroes_;
  std::map<int, HeroLevelInfo> heroLevels_;
  std::map<int, ActorInfo> monsters_;
  std::vector<MonBuyInfo> offers_;
  std::map<int, ActorInfo> soldiers_;
  std::map<int, RaceInfo> races_;
};

}  // namespace qz
