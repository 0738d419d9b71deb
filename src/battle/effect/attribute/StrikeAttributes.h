// The steps through which an effect acts on the battle, and reports back to its skill.
#pragma once

#include <vector>

#include "battle/effect/attribute/AttributeBase.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class ActorBase;

// Hits the effect's target once. The record's damage holds over the skill's.
class AttackAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

// Hits every opponent in a rectangle once. The skill's damage holds over the record's.
class RangeAttackAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

// Tells the skill, every half second, who stands in a rectangle.
class CollideAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

  void Active() override;

 private:
  void Start() override;
  void Step(double dt) override;
  bool LooksFor(qz::GroupType group) const;
  void Scan(qz::GroupType group, std::vector<ActorBase*>& found);

  qz::Size size_;
  int iCount_ = 0;
  double iCheckTime_ = 0;
};

// Starts further effects where this one stands, with its actors and its skill.
class NewEffectAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Attach(EffectBase& next) const;
};

}  // namespace battle
