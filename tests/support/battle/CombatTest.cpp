/*
 * Lets tests check buffs, effects and skills without the actors' own decisions. Arrange writes the
 * given rows into tables and builds the arena, which must happen before any helper that uses it.
 * Actors are then placed without speed, skills are taught with Learn, and Start or Cast executes
 * them. Time passes through Step, which updates the managers directly instead of running the
 * battle's frame.
 */
#include "support/battle/CombatTest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "battle/effect/EffectConfigManager.h"

namespace test {
namespace {

// Bounds the wait for a condition, so that one that never holds fails the test instead of hanging
// it.
constexpr int kMostFrames = 2000;

std::string MakeRow(int id, bool overRemove, const std::string& attrs, const std::string& more) {
  // Doubled braces come out as single ones. The comma after attrs is written only when more fields
  // follow, since JSON allows none before the closing brace.
  return fmt::format(R"({{"id": {}, "type": "Image", "file": "look{}", "overRemove": {},
                         "attrs": [{}] {} {}}})",
                     id, id, overRemove, attrs, more.empty() ? "" : ",", more);
}

}  // namespace

std::string EffectRow(int id, const std::string& attrs, const std::string& moreFields) {
  return MakeRow(id, true, attrs, moreFields);
}

std::string LastingEffectRow(int id, const std::string& attrs, const std::string& moreFields) {
  return MakeRow(id, false, attrs, moreFields);
}

void CombatTest::Arrange(const std::vector<qz::BuffInfo>& buffs,
                         const std::vector<std::string>& effects, ArenaOptions options) {
  std::string& table = options.tables["buff.csv"];
  table = "id,type,value,effect_id,time,custom_data\nint,int,char,int,float,char\n";
  for (const qz::BuffInfo& buff : buffs) {
    // A buff 7 with the values 10 and 20, effect 0 and time 5 ends in "10|20,0,5,"; the last
    // column stays empty without custom data.
    table += fmt::format("{},{},{},{},{},{}\n", buff.id, qz::ToInt(buff.type),
                         fmt::join(buff.value, "|"), buff.effect_id, buff.time,
                         fmt::join(buff.custom_data, "#"));
  }
  options.tables["EffectConfig.json"] = fmt::format("[{}]", fmt::join(effects, ","));
  // Replaces an earlier arena, which ends the life of its actors and effects; references to them
  // must not be kept across a second call.
  arena.emplace(std::move(options));
  EXPECT_THAT(Effects().GetConfig().GetProblems(), ::testing::IsEmpty());
}

battle::Actor& CombatTest::Ally(qz::Point at, Fighter fighter) {
  // Overrides whatever speed the test passed in.
  fighter.speed = 0;
  return arena->AddSoldier(at, fighter);
}

battle::Actor& CombatTest::Foe(qz::Point at, Fighter fighter) {
  fighter.speed = 0;
  return arena->AddMonster(at, fighter);
}

battle::ActorBase& CombatTest::Altar(qz::Point at) {
  battle::ActorBase& altar =
      *arena->world().CreateActor(qz::ActorType::HeroAltar, 0, qz::GroupType::Self, nullptr, 1);
  altar.SetPosition(at);
  altar.AddToMap();
  return altar;
}

// Effects go first, then buffs, then actors, and only the left world's actors are updated.
void CombatTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Effects().Update(qz::FrameLength);
    Buffs().Update(qz::FrameLength);
    arena->world().Update(qz::FrameLength);
  }
}

// The check comes before the step: 0 means that it already held, and 3 that it took three frames.
int CombatTest::FramesUntil(const std::function<bool()>& condition) {
  for (int frames = 0; frames < kMostFrames; ++frames, Step()) {
    if (condition()) return frames;
  }
  return -1;
}

// It is destroyed, as a sold soldier is.
void CombatTest::Dismiss(battle::Actor& actor) {
  // Read before the step, because the actor no longer exists after it.
  const int tag = actor.GetTag();
  actor.SetGroupType(qz::GroupType::Enemy);
  actor.SetRemove(true);
  Step();
  EXPECT_EQ(arena->world().FindActorByTag(tag), nullptr);
}

qz::SkillInfo CombatTest::Row(int id, qz::SkillType type, std::string customData) {
  return {.id = id,
          .type = type,
          .atk_distance = 300,
          .damage_ratio = 100,
          .skill_name = "skill_01",
          .duration = 1,
          .exe_num = 1,
          .custom_data = std::move(customData),
          .skill_pos = qz::SkillPosType::Enemy};
}

// Takes the place of the actor's usual setup: the skill is entered by hand, and the actor chooses
// again so that the new skill is considered.
battle::SkillBase& CombatTest::Learn(battle::Actor& actor, const qz::SkillInfo& row) {
  battle::SkillBase& skill = *actor.GetSkillManager().AddSkill(row.id, &row);
  skill.OnEnter();
  actor.SelectPriorSkill();
  return skill;
}

void CombatTest::Start(battle::SkillBase& skill, const battle::Actor* enemy) {
  // The enemy has to be set before the attack parameters are updated, and both before the skill
  // executes.
  skill.GetActor().SetEnemy(enemy);
  skill.GetActor().UpdateAttackParam();
  EXPECT_TRUE(skill.Execute({}));
}

void CombatTest::Cast(battle::SkillBase& skill, const battle::Actor* enemy) {
  Start(skill, enemy);
  // More than 0 rules out two failures at once: -1 for a skill that never ends, and 0 for one that
  // was no longer executing right after its start.
  EXPECT_GT(FramesUntil([&] { return !skill.IsExecuting(); }), 0);
}

std::vector<int> CombatTest::BuffIds(const battle::Actor& actor) {
  std::vector<int> ids;
  for (const auto& [type, list] : Buffs().GetBuffByTag(actor.GetWorldType(), actor.GetTag())) {
    for (const auto& buff : list) {
      if (!buff->IsRemove()) ids.push_back(buff->GetID());
    }
  }
  // The buffs come grouped by type, so sorting makes the result independent of that. An id that
  // occurs twice stays in twice.
  std::ranges::sort(ids);
  return ids;
}

// The pointers are borrowed from the manager, so fetch them again after a step that may have
// removed an effect.
std::vector<battle::EffectBase*> CombatTest::Live(int effectId) {
  std::vector<battle::EffectBase*> found;
  for (const auto& effect : Effects().GetEffects()) {
    if (effect->GetID() == effectId && !effect->IsRemove()) found.push_back(effect.get());
  }
  return found;
}

}  // namespace test
