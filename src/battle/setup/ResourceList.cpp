/*
 * Follows the rule tables from everything that can appear in a battle down to file names and sound
 * ids. ListResources takes the plan's monsters, then the players' units, heroes and King skills,
 * then the monsters on offer, then the battle's own effects. Actors lead to skills, skills to
 * buffs and effects, and effects to files, which end in one of the five lists. The helpers append
 * without looking for repeats, so the lists hold duplicates until ListResources thins them out as
 * its last step. An id without a row in the tables adds nothing.
 */
#include "battle/setup/ResourceList.h"

#include <set>

#include "battle/Content.h"
#include "battle/GameDataManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

// The effects that the battle's own code shows, whoever plays.
constexpr std::array kNamedEffects{
    EffectId::kRaiseFlash,  EffectId::kSummonFlash,   EffectId::kHealLink,
    EffectId::kIceShot,     EffectId::kFireShot,      EffectId::kAirship,
    EffectId::kAirshipBomb, EffectId::kLightningLink, EffectId::kLightningMark,
    EffectId::kSweepFire,   EffectId::kSweepHit,      EffectId::kAirshipCircle,
    EffectId::kHealMark,    EffectId::kAfterimage,    EffectId::kMapWideBuff,
    EffectId::kSpawnPuff,   EffectId::kHeroArrival};

// A skeleton needs two entries, its texture with the extension and its bare name, so it counts
// twice in GetTotal.
void AddSkeleton(ResourceList& list, const std::string& file) {
  list.images.push_back(file + ".png");
  list.skeletons.push_back(file);
}

// The type decides both the list and the suffix: "fx/a" becomes "fx/a.plist" among the sheets as
// Frames, but stays "fx/a" among the particles as Particle.
void AddEffectFile(ResourceList& list, qz::EffectType type, const std::string& file) {
  if (file.empty()) return;
  if (type == qz::EffectType::Skeleton) {
    AddSkeleton(list, file);
  } else if (type == qz::EffectType::Particle) {
    list.particles.push_back(file);
  } else if (type == qz::EffectType::Frames) {
    list.sheets.push_back(file + ".plist");
  } else if (type == qz::EffectType::Image && !file.starts_with('#')) {  // "#": part of a sheet
    list.images.push_back(file + ".png");
  }
}

// One effect may bring several files of different types. Its sounds go in unfiltered, since
// ListResources drops the zeros later.
void AddEffect(ResourceList& list, const Content& content, int effectId) {
  const EffectResources effect = EffectManager::GetEffectRes(content.effects(), effectId);
  for (const auto& [type, file] : effect.files) AddEffectFile(list, type, file);
  list.sounds.insert(list.sounds.end(), effect.sounds.begin(), effect.sounds.end());
}

void AddBuff(ResourceList& list, const Content& content, int buffId) {
  if (const qz::BuffInfo* buff = content.tables().buffs.GetInfo(buffId)) {
    AddEffect(list, content, buff->effect_id);
  }
}

// The row's get_buff_id is a flat list while buff_id is a list of groups. Which group a buff
// stands in makes no difference to loading, so all groups are read alike.
void AddSkill(ResourceList& list, const Content& content, const qz::SkillInfo& skill) {
  list.sounds.insert(list.sounds.end(), skill.sounds.begin(), skill.sounds.end());
  for (const int effectId : {skill.atk_effect, skill.track_effect, skill.hurt_effect}) {
    AddEffect(list, content, effectId);
  }
  for (const int buffId : skill.get_buff_id) AddBuff(list, content, buffId);
  for (const std::vector<int>& buffIds : skill.buff_id) {
    for (const int buffId : buffIds) AddBuff(list, content, buffId);
  }
}

void AddSkills(ResourceList& list, const Content& content, const std::vector<int>& skillIds) {
  for (const int skillId : skillIds) {
    if (const auto* skill = content.tables().skills.GetInfo(skillId))
      AddSkill(list, content, *skill);
  }
}

// Its figure, head, sound and skills.
void AddActor(ResourceList& list, const Content& content, const qz::ActorInfo& actor) {
  AddFigure(list, actor);
  list.sounds.push_back(actor.normal_sound);
  AddSkills(list, content, actor.skill);
}

// A unit and, as it may be evolved in the battle, all that it evolves into.
void AddUnit(ResourceList& list, const Content& content, const qz::ActorInfo& unit,
             std::set<int>& seen) {
  // The id is marked before its successors are visited, so a chain in next_id that leads back to
  // an earlier unit ends here instead of recursing forever.
  if (!seen.insert(unit.id).second) return;
  AddActor(list, content, unit);
  for (const int nextId : unit.next_id) {
    if (const auto* next = content.tables().actors.GetSoldierInfo(nextId)) {
      AddUnit(list, content, *next, seen);
    }
  }
}

// The skills in skillData carry their own rows and are used directly, while the actor's skills and
// born_skill are ids that must be looked up.
void AddHero(ResourceList& list, const Content& content, const qz::ActorInfo& hero) {
  AddActor(list, content, hero);
  AddSkills(list, content, {hero.born_skill});
  for (const auto& [skillId, skill] : hero.skillData) AddSkill(list, content, skill.skillInfo);
}

void AddPlayers(ResourceList& list, const Content& content, const Players& players,
                const std::vector<int>& offered) {
  // One set serves the buttons and all players, so a unit that several of them have is followed
  // once. The buttons come first: for a unit that is also in a player's data, the table's row is
  // the one that counts.
  std::set<int> units;
  for (const int unitId : offered) {
    if (const auto* unit = content.tables().actors.GetSoldierInfo(unitId)) {
      AddUnit(list, content, *unit, units);
    }
  }
  for (int playerId = 1; playerId <= players.size(); ++playerId) {
    for (const auto& [heroId, hero] : players.GetHeroData(playerId)) {
      AddHero(list, content, hero.info);
    }
    for (const auto& [unitId, unit] : players.GetUnitData(playerId)) {
      AddUnit(list, content, unit.info, units);
    }
  }
  for (const qz::WorldType world : qz::kWorlds) {
    AddSkills(list, content, players.GetKingSkills(world));
  }
}

// Each item once, where it first comes.
template <class Item>
void KeepFirst(std::vector<Item>& items) {
  // The lambda holds the set by reference, so copies that the algorithm makes of it share one
  // memory. {7, 3, 7, 5, 3} becomes {7, 3, 5}.
  std::set<Item> seen;
  std::erase_if(items, [&](const Item& item) { return !seen.insert(item).second; });
}

}  // namespace

std::size_t ResourceList::GetTotal() const {
  return sounds.size() + particles.size() + skeletons.size() + sheets.size() + images.size();
}

// Only a frame model gets the "Animation/" folder; every other animation type is treated as a
// skeleton.
void AddFigure(ResourceList& list, const qz::ActorInfo& actor) {
  if (actor.ani_type == qz::AniType::Frames) {
    list.sheets.push_back("Animation/" + actor.image + ".plist");
  } else {
    AddSkeleton(list, actor.image);
  }
  if (!actor.head.empty()) list.images.push_back(actor.head + ".png");
}

// The common list is taken by value, extended and returned. Its entries stay in front, because
// KeepFirst drops the later copy of a repeated item.
ResourceList ListResources(const GameDataManager& battle, ResourceList common) {
  const Content& content = battle.content();
  const qz::ActorInfoManager& actors = content.tables().actors;
  for (const qz::MonsterPlanEntry& wave : battle.waves.GetMonsterPlan()) {
    if (const qz::ActorInfo* monster = actors.GetMonsterInfo(wave.monster_id)) {
      AddActor(common, content, *monster);
    }
  }
  AddPlayers(common, content, battle.players, battle.seat.GetCampRole());
  // A monster sent to a world that nobody plays never comes, but its buyer sees its head.
  const bool sentMonstersCome = battle.waves.GetPlayingWorlds().size() > 1;
  for (const qz::MonBuyInfo& offer : actors.GetMonBuyInfo()) {
    const qz::ActorInfo* monster = actors.GetMonsterInfo(offer.id);
    if (monster && sentMonstersCome) {
      AddActor(common, content, *monster);
    } else if (monster) {
      common.images.push_back(monster->head + ".png");
    }
  }
  for (const int effectId : kNamedEffects) AddEffect(common, content, effectId);

  // Zeros are removed here, once for all sources, as actors, skills, effects and the common list
  // all write to the same vector.
  std::erase(common.sounds, 0);  // no sound
  KeepFirst(common.sounds);
  KeepFirst(common.particles);
  KeepFirst(common.skeletons);
  KeepFirst(common.sheets);
  KeepFirst(common.images);
  return common;
}

}  // namespace battle
