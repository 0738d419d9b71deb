/*
 * Turns each player's record into finished hero and unit data, looked up later by player id. Add
 * works out the skills first, because the hero info is built from them, then stores the player and
 * gives the skills of the map skin to the King of that player's world. The lookups of a single
 * hero or unit go through those that return a player's whole map.
 */
#include "battle/core/Players.h"

#include <algorithm>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace battle {

void CopyArmy(const war::BattleArenaProto& from, war::BattleArenaProto& to) {
  *to.mutable_heroproto() = from.heroproto();
  *to.mutable_skillproto() = from.skillproto();
  *to.mutable_roleproto() = from.roleproto();
}

void Players::Add(const war::BattleArenaProto& record, const qz::GameTables& tables) {
  Player player{.info = {record.uid(), record.name(), record.image_id(), record.star()}};

  qz::SkillLibrary skills;
  for (const war::SkillProto& proto : record.skillproto()) {
    if (auto skill = tables.skills.MakeSkillData(proto)) skills[proto.id()] = std::move(*skill);
  }
  for (const war::HeroProto& proto : record.heroproto()) {
    // Of two records with the same hero id, the later one stays.
    if (auto info = tables.strong.GetHeroFinalInfo(proto, skills)) {
      player.heroes[proto.hid()] = {proto.hid(), std::move(*info)};
    }
  }
  for (const war::RoleProto& proto : record.roleproto()) {
    const int level = proto.has_level() ? proto.level() : 1;
    if (auto info = tables.strong.GetUnitFinalInfo(proto.role_id(), level)) {
      player.units[proto.role_id()] = {level, std::move(*info)};
    }
  }
  players_.Append(std::move(player));

  // Comes after Append, so that size() is already the new player's id: the third player added
  // looks up the world of id 3.
  if (const qz::MapSkinInfo* skin = tables.missions.GetMapSkinInfo(record.map_id())) {
    AddKingSkills(qz::GetWorldByPlayerId(size()), skin->skill_id);
  }
}

void Players::AddKingSkills(qz::WorldType world, const std::vector<int>& skillIds) {
  std::vector<int>& known = kingSkill_[world];
  for (const int id : skillIds) {
    // Players of one world may bring the same skill: {5, 7} followed by {7, 9} leaves {5, 7, 9}.
    if (std::ranges::count(known, id) == 0) known.push_back(id);
  }
}

std::optional<int> Players::FindByUid(int uid) const {
  for (int playerId = 1; playerId <= size(); ++playerId) {
    if (players_[playerId].info.uid == uid) return playerId;
  }
  return std::nullopt;
}

const std::map<int, BattleHeroData>& Players::GetHeroData(int playerId) const {
  return players_[playerId].heroes;
}

const std::map<int, BattleUnitData>& Players::GetUnitData(int playerId) const {
  return players_[playerId].units;
}

const BattleHeroData* Players::GetHeroData(int playerId, int heroId) const {
  return qz::FindIn(GetHeroData(playerId), heroId);
}

const BattleUnitData* Players::GetUnitData(int playerId, int unitId) const {
  return qz::FindIn(GetUnitData(playerId), unitId);
}

}  // namespace battle
