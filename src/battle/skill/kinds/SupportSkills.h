// The active skills that help the caster's own side.
#pragma once

#include "battle/buff/HeldBuffs.h"
#include "battle/skill/SkillBase.h"

namespace battle {

// Heals wounded allies in range, as a chain that starts at the most wounded. custom_data: how many.
class AngelCure final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnWork() override;
  std::vector<Actor*> FindWounded() const;
  void Cure(Actor* from, Actor& to);
};

// Gives the caster get_buff_id, even if it takes no other buffs.
class ImproveSelf final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnWork() override;
};

// Gives buff_id to every ally in the caster's world.
class ImproveMate final : public SkillBase {
 public:
  using SkillBase::SkillBase;

 private:
  void OnWork() override;
};

// A guard stance whose get_buff_id lasts until the skill is left. skill_name: entry;stance.
class BlockLong final : public SkillBase {
 public:
  BlockLong(Actor& actor, const qz::SkillInfo& info);

 private:
  void OnExecute() override;
  void OnWork() override;
  void Clear() override { vBuffs_.Remove(); }

  HeldBuffs vBuffs_;
};

}  // namespace battle
