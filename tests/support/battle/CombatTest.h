// An arena in which nobody decides anything: actors stand still, and do only what the test casts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectManager.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/SkillManager.h"
#include "rules/tables/BuffInfoManager.h"
#include "support/battle/Arena.h"

namespace test {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return qz::Distance(arg, {static_cast<double>(x), static_cast<double>(y)}) < 0.01;
}

// The row of an image effect that ends with its timeline; `attrs` is the inside of a JSON list.
std::string EffectRow(int id, const std::string& attrs, const std::string& moreFields = "");
// The row of one that stays until it is removed.
std::string LastingEffectRow(int id, const std::string& attrs = "",
                             const std::string& moreFields = "");

class CombatTest : public ::testing::Test {
 protected:
  static constexpr double kForever = -1;

  // A fresh arena with these buff and effect rows.
  void Arrange(const std::vector<qz::BuffInfo>& buffs = {},
               const std::vector<std::string>& effects = {}, ArenaOptions options = {});

  battle::GameDataManager& Battle() { return arena->battle(); }
  battle::BuffManager& Buffs() { return Battle().BuffMng(); }
  battle::EffectManager& Effects() { return Battle().EffMng(); }

  // By default 1000 hit points, an attack of 10, no defence, and a body of 40 x 60.
  battle::Actor& Ally(qz::Point at, Fighter fighter = {});
  battle::Actor& Foe(qz::Point at, Fighter fighter = {});
  battle::ActorBase& Altar(qz::Point at);

  // Game frames without the actors' decisions.
  void Step(int frames = 1);
  // How many frames it takes to come true; -1 if it never does.
  int FramesUntil(const std::function<bool()>& condition);
  static void Kill(battle::Actor& actor) { actor.ChangeHp(-1e9, /*isIndirect=*/true); }
  void Dismiss(battle::Actor& actor);

  // An active skill of one work event in its fourth frame, at 100 percent and 300 pixels.
  static qz::SkillInfo Row(int id, qz::SkillType type = qz::SkillType::Active,
                           std::string customData = "");
  static battle::SkillBase& Learn(battle::Actor& actor, const qz::SkillInfo& row);
  // Starts an execution, as the attack state does.
  static void Start(battle::SkillBase& skill, const battle::Actor* enemy);
  // The same, and runs it to its end.
  void Cast(battle::SkillBase& skill, const battle::Actor* enemy);

  static double Lost(const battle::Actor& actor) { return actor.GetMaxHp() - actor.GetCurHp(); }
  // Of the buffs that are not marked, in ascending order.
  std::vector<int> BuffIds(const battle::Actor& actor);
  // The effects of that id that are not marked, oldest first.
  std::vector<battle::EffectBase*> Live(int effectId);

  std::optional<Arena> arena;
};

}  // namespace test
