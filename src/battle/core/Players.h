// Who plays a battle, and the heroes and units that each brings, ready for the fight.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/Sides.h"
#include "rules/tables/ActorInfo.h"

namespace qz {
class GameTables;
}
namespace war {
class BattleArenaProto;
}

namespace battle {

struct BattlePlayerInfo {
  int uid = 0;
  std::string name;
  int head = 0;  // portrait id
  int star = 0;
};

struct BattleHeroData {
  int hid = 0;
  qz::ActorInfo info;
};

struct BattleUnitData {
  int level = 1;
  qz::ActorInfo info;
};

// Replaces a record's heroes, skills and units by those of another.
void CopyArmy(const war::BattleArenaProto& from, war::BattleArenaProto& to);

class Players {
 public:
  // Takes the next player id. Heroes, skills and units without a row are passed over.
  void Add(const war::BattleArenaProto& record, const qz::GameTables& tables);

  int size() const { return players_.size(); }
  bool Has(int playerId) const { return players_.Has(playerId); }
  const BattlePlayerInfo& operator[](int playerId) const { return players_[playerId].info; }
  std::optional<int> FindByUid(int uid) const;

  // By hero id and by unit id.
  const std::map<int, BattleHeroData>& GetHeroData(int playerId) const;
  const std::map<int, BattleUnitData>& GetUnitData(int playerId) const;
  // Null for one that the player does not own.
  const BattleHeroData* GetHeroData(int playerId, int heroId) const;
  const BattleUnitData* GetUnitData(int playerId, int unitId) const;

  // The skills that its players' map skins give a world's King.
  const std::vector<int>& GetKingSkills(qz::WorldType world) const { return kingSkill_[world]; }

 private:
  struct Player {
    BattlePlayerInfo info;
    std::map<int, BattleHeroData> heroes;
    std::map<int, BattleUnitData> units;
  };

  void AddKingSkills(qz::WorldType world, const std::vector<int>& skillIds);

  PerPlayer<Player> players_;
  PerWorld<std::vector<int>> kingSkill_;
};

}  // namespace battle
