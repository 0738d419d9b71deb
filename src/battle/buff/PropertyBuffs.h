// The buffs that add their value to one of their actor's numbers, and take it off again.
#pragma once

#include "battle/buff/BuffBase.h"

namespace battle {

class PropertyBuff final : public BuffBase {
 public:
  // Whether the value is a percentage of the property's base, or in the property's own unit.
  enum class VaryType { Ratio = 1, Value = 2 };

  PropertyBuff(Actor& actor, const qz::BuffInfo& info, BuffSource source, qz::Property property,
               VaryType vary)
      : BuffBase(actor, info, source), propType_(property), varyType_(vary) {}

 private:
  void Apply(Actor& actor) override { Add(actor, GetValue()); }
  void Undo(Actor& actor) override { Add(actor, -GetValue()); }
  void Add(Actor& actor, double amount) const;

  const qz::Property propType_;
  const VaryType varyType_;
};

// Changes the maximum hit points by a percentage; the current ones follow.
class MaxHPVaryBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

  void DidEnter() override;

 private:
  void Undo(Actor& actor) override;
};

// Shortens cooldowns by a percentage, whatever the sign of its value.
class SkillCDBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

 private:
  void Apply(Actor& actor) override;
  void Undo(Actor& actor) override;
};

class SkillRatioBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

 private:
  void Apply(Actor& actor) override;
  void Undo(Actor& actor) override;
};

}  // namespace battle
