// A skeletal effect that, once its timeline is over, bombs the area around where it entered.
#pragma once

#include "battle/effect/SkeletonEffect.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class AirshipEffect final : public SkeletonEffect {
 public:
  using SkeletonEffect::SkeletonEffect;

  // Kept for whoever asks; the bombing run does not turn with it.
  void SetDir(qz::DirType dir) { dir_ = dir; }
  qz::DirType GetDir() const { return dir_; }

 private:
  static constexpr double kAttackCD = 0.1;

  struct BombingRun {
    EffectHandle pCircleEffect;
    double iTimeInterval = kAttackCD;
    double iTime = 0;
  };

  void onEnter() override;
  void onExit() override;
  void Update(double dt) override;
  void Reset() override;
  void BeginRun();
  void Shoot();

  qz::Point selfPos_;
  // Kept from one use to the next, until a skill gives another.
  qz::Size area_{100, 100};
  std::optional<BombingRun> bombing_;
  qz::DirType dir_ = qz::DirType::Right;
};

}  // namespace battle
