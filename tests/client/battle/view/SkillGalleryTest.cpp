// Every shipped skill, used on screen by the figure that has it. Moments of those that TC_SKILLS
// names ("1027,2018" or "all") are saved as build/shots/skill-<id>-<moment>.png.
#include <cstdlib>

#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Troop.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/SkillManager.h"
#include "client/app/Services.h"
#include "client/battle/view/BattleViewTest.h"
#include "rules/GameTables.h"
#include "rules/Text.h"

namespace client {
namespace {

constexpr int kSwordsman = 1000;
constexpr int kGoblin = 5002;
constexpr int kHero = 110;
constexpr qz::Point kCasterPlace{800, 950};
constexpr double kFarthestFoe = 240;
constexpr double kEndlessHp = 1e5;
constexpr double kFadeInSeconds = 0.5;
// Serves as the time to the next wave, so that none comes while a skill is shown.
constexpr double kLongTime = 1000;
// Each wait follows the one before, so the moments fall 0.3, 0.5, 0.8 and 1.4 s after the start.
constexpr double kSecondsBetweenMoments[] = {0.3, 0.2, 0.3, 0.6};

const qz::ActorInfoManager& Actors() { return qz::Tables().actors; }

// With no skills but this one and a normal attack. What no row has, a hero can be given.
qz::ActorInfo CasterOf(const qz::SkillInfo& skill) {
  // The hero is the fallback. A later row with the skill replaces an earlier one, so a monster is
  // taken before a hero and a soldier before a monster.
  qz::ActorInfo caster = *Actors().GetHeroInfo(kHero);
  for (const auto* rows :
       {&Actors().GetHeroInfo(), &Actors().GetMonsterInfo(), &Actors().GetSoldierInfos()}) {
    for (const auto& [id, row] : *rows) {
      if (std::ranges::count(row.skill, skill.id) > 0) caster = row;
    }
  }
  // For a normal attack the whole list goes, otherwise all but the normal attacks. Either way the
  // skill itself is erased too, so putting it in front below does not list it twice.
  std::erase_if(caster.skill, [&](int id) {
    return skill.type == qz::SkillType::Normal ||
           qz::Tables().skills.GetInfo(id)->type != qz::SkillType::Normal;
  });
  caster.skill.insert(caster.skill.begin(), skill.id);
  return caster;
}

bool IsWanted(int skillId) {
  // Without the variable nothing is saved, but each skill is still played and checked.
  const char* wanted = std::getenv("TC_SKILLS");
  if (!wanted) return false;
  return std::string_view(wanted) == "all" ||
         std::ranges::count(qz::SplitNumbers(wanted, ','), skillId) > 0;
}

class SkillGallery : public test::BattleViewTest {
 protected:
  SkillGallery() {
    BattleSceneBase::GetRunning()->GetHud()->SetVisible(false);
    // Looks halfway between the caster and the farthest place of the first foe, at (920, 950), so
    // that both sides are in view.
    Show(kCasterPlace + qz::Point{kFarthestFoe / 2, 0});
  }

  void Exhibit(const qz::SkillInfo& skill) {
    battle_.waves.SetTimeInterval(kLongTime);
    battle::Actor& caster = Muster(skill);
    battle::SkillBase* active = caster.GetSkillManager().GetSkill(skill.id);
    // A skill that the manager does not return is shown as a passive: there is no execution to
    // wait for, so only the fade-in passes.
    if (active) {
      active->SetCDTime(kLongTime);
      EXPECT_TRUE(game_.AdvanceUntil([&] { return active->IsExecuting(); }));
    } else {
      game_.Advance(kFadeInSeconds);
    }
    int moment = 0;
    // A passive's owner loses all its health after the first moment, so picture 0 shows it before
    // the blow and pictures 1 to 3 what follows.
    for (const double seconds : kSecondsBetweenMoments) {
      game_.Advance(seconds);
      if (IsWanted(skill.id)) game_.Screenshot(fmt::format("skill-{}-{}", skill.id, moment));
      // Most passives answer their owner's death.
      if (++moment == 1 && !active) caster.ChangeHp(-kEndlessHp);
    }
    Clear();
  }

 private:
  // The caster and a wounded friend, facing three foes.
  battle::Actor& Muster(const qz::SkillInfo& skill) {
    // A reach of 500 counts as 240 and puts the first foe at x 1040; a reach of 30 counts as 70
    // and puts it at 870. The other two stand 50 behind.
    const double range = std::clamp<double>(skill.atk_distance, 70, kFarthestFoe);
    for (const qz::Point offset : {qz::Point{0, 0}, {50, 45}, {50, -45}}) {
      Add(*Actors().GetMonsterInfo(kGoblin), qz::GroupType::Enemy,
          kCasterPlace + qz::Point{range, 0} + offset);
    }
    Add(*Actors().GetSoldierInfo(kSwordsman), qz::GroupType::Self,
        kCasterPlace + qz::Point{-70, -50})
        .SetCurHp(kEndlessHp / 3);
    // The caster comes last, when its foes and its friend are already on the map.
    return Add(CasterOf(skill), qz::GroupType::Self, kCasterPlace);
  }

  // The row is a copy, because health and speed are overwritten here and the shared tables must
  // stay as they are.
  battle::Actor& Add(qz::ActorInfo row, qz::GroupType side, qz::Point place) {
    row.property[qz::Property::HP] = kEndlessHp;
    const bool isFoe = side == qz::GroupType::Enemy;
    // Only the caster keeps its speed; the others stay where they were put.
    if (place != kCasterPlace) row.property[qz::Property::Speed] = 0;
    battle::Actor& actor =
        *World()
             .CreateActor(isFoe ? qz::ActorType::Monster : qz::ActorType::Soldier, row.id, side,
                          &row, isFoe ? std::nullopt : battle_.room.playerId)
             ->AsActor();
    if (isFoe) actor.Init(row);  // monsters are built from the table alone
    actor.SetPosition(place);
    actor.SetFinalTargetPos(place);
    actor.AddToMap();
    return actor;
  }

  void Clear() {
    for (battle::ActorBase* actor : World().GetAllActors()) {
      if (actor->GetType() == qz::ActorType::King) continue;
      if (battle::Troop* troop = battle::Troop::From(actor)) troop->BeSold();
      actor->SetRemove(true);
    }
    // Asks for no more effects than at the start, not for the same number, as one that was running
    // then may have ended since.
    EXPECT_TRUE(
        game_.AdvanceUntil([this] { return map_.GetStage().GetEffectCount() <= idleEffects_; }));
    game_.Advance(0.2);
  }

  battle::ActorManager& World() const { return battle_.ActorMng(kOwnWorld); }

  // Counted as the fixture is built, before the first skill, since all skills share this one
  // battle. The map is a member of the base class and so is ready by then.
  const std::size_t idleEffects_ = map_.GetStage().GetEffectCount();
};

// Missing art fails the test by itself.
TEST_F(SkillGallery, EverySkillIsShownAndLeavesTheMapAsItWas) {
  for (const auto& [id, skill] : qz::Tables().skills.GetInfos()) {
    SCOPED_TRACE(id);
    if (skill.type != qz::SkillType::BuffPassive) Exhibit(skill);
  }
}

}  // namespace
}  // namespace client
