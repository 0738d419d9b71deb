#include "battle/setup/ResourceList.h"

#include <set>

#include "battle/Content.h"
#include "battle/effect/EffectManager.h"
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

void AddSkill(ResourceList& list, const Content& content, const qz::SkillInfo& skill) {
  list.sounds.insert(list.sounds.end(), skill.sounds.begin(), skill.sounds.end());
  for (const int effectId : {skill.atk_effect, skill.track_effect, skill.hurt_effect}) {
    const EffectResources effect = EffectManager::GetEffectRes(content.effects(), effectId);
    for (const auto& [type, file] : effect.files) AddEffectFile(list, type, file);
    list.sounds.insert(list.sounds.end(), effect.sounds.begin(), effect.sounds.end());
  }
}

void AddMonster(ResourceList& list, const Content& content, const qz::ActorInfo& monster) {
  AddFigure(list, monster);
  list.sounds.push_back(monster.normal_sound);
  for (const int skillId : monster.skill) {
    if (const auto* skill = content.tables().skills.GetInfo(skillId)) {
      AddSkill(list, content, *skill);
    }
  }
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
                           ResourceList common) {
  std::set<int> monsters;
  for (const qz::MonsterPlanEntry& wave : plan) {
    const qz::ActorInfo* monster = content.tables().actors.GetMonsterInfo(wave.monster_id);
    if (monster && monsters.insert(monster->id).second) AddMonster(common, content, *monster);
  }
  std::set<int> sounds{0};  // 0 is no sound
  std::erase_if(common.sounds, [&](int id) { return !sounds.insert(id).second; });
  return common;
}

}  // namespace battle
