#include "battle/setup/ResourceList.h"

#include <set>

#include "battle/Content.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "battle/skill/SkillKinds.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

void AddSkeleton(ResourceList& list, const std::string& file) {
  list.images.push_back(file + ".png");
  list.skeletons.push_back(file);
}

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

void AddEffect(ResourceList& list, const Content& content, int effectId) {
  const EffectResources effect = EffectManager::GetEffectRes(content.effects(), effectId);
  for (const auto& [type, file] : effect.files) AddEffectFile(list, type, file);
  list.sounds.insert(list.sounds.end(), effect.sounds.begin(), effect.sounds.end());
}

// Follows what the actors' skills summon and what the units evolve into, each row once.
class ActorLister {
 public:
  ActorLister(ResourceList& list, const Content& content) : list_(list), content_(content) {}

  void Add(const qz::ActorInfo& actor) {
    AddFigure(list_, actor);
    list_.sounds.push_back(actor.normal_sound);
    for (const int skillId : actor.skill) {
      const qz::SkillInfo* skill = content_.tables().skills.GetInfo(skillId);
      if (skill && skills_.insert(skillId).second) AddSkill(*skill);
    }
    for (const int unitId : actor.next_id) {
      const qz::ActorInfo* unit = content_.tables().actors.GetSoldierInfo(unitId);
      if (unit && rows_.insert(unit).second) Add(*unit);
    }
  }

 private:
  void AddSkill(const qz::SkillInfo& skill) {
    list_.sounds.insert(list_.sounds.end(), skill.sounds.begin(), skill.sounds.end());
    for (const int effectId : {skill.atk_effect, skill.track_effect, skill.hurt_effect}) {
      AddEffect(list_, content_, effectId);
    }
    std::vector<int> buffs = skill.get_buff_id;
    for (const std::vector<int>& group : skill.buff_id) buffs.insert(buffs.end(), group.begin(), group.end());
    for (const int buffId : buffs) {
      if (const qz::BuffInfo* buff = content_.tables().buffs.GetInfo(buffId)) {
        AddEffect(list_, content_, buff->effect_id);
      }
    }
    const std::vector<int> summons = ListSummons(skill);
    if (summons.empty()) return;
    AddEffect(list_, content_, EffectId::kSummonFlash);
    AddEffect(list_, content_, EffectId::kRaiseFlash);
    for (const int monsterId : summons) {
      const qz::ActorInfo* monster = content_.tables().actors.GetMonsterInfo(monsterId);
      if (monster && rows_.insert(monster).second) Add(*monster);
    }
  }

  ResourceList& list_;
  const Content& content_;
  std::set<int> skills_;
  std::set<const qz::ActorInfo*> rows_;
};

template <class Item>
void KeepFirst(std::vector<Item>& items) {
  std::set<Item> seen;
  std::erase_if(items, [&](const Item& item) { return !seen.insert(item).second; });
}

}  // namespace

std::size_t ResourceList::GetTotal() const {
  return sounds.size() + particles.size() + skeletons.size() + sheets.size() + images.size();
}

void AddFigure(ResourceList& list, const qz::ActorInfo& actor) {
  if (actor.ani_type == qz::AniType::Frames) {
    list.sheets.push_back("Animation/" + actor.image + ".plist");
  } else {
    AddSkeleton(list, actor.image);
  }
}

ResourceList ListResources(const Content& content, const qz::MonsterPlan& plan,
                           ResourceList common, const std::vector<const qz::ActorInfo*>& actors) {
  ActorLister lister(common, content);
  for (const qz::ActorInfo* actor : actors) lister.Add(*actor);
  std::set<int> monsters;
  for (const qz::MonsterPlanEntry& wave : plan) {
    const qz::ActorInfo* monster = content.tables().actors.GetMonsterInfo(wave.monster_id);
    if (monster && monsters.insert(monster->id).second) lister.Add(*monster);
  }
  common.sounds.insert(common.sounds.begin(), 0);  // 0 is no sound
  KeepFirst(common.sounds);
  common.sounds.erase(common.sounds.begin());
  KeepFirst(common.particles);
  KeepFirst(common.skeletons);
  KeepFirst(common.sheets);
  KeepFirst(common.images);
  return common;
}

}  // namespace battle
