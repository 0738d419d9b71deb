/*
 * Checks how the stage shows what happens in the battle: figures and their bars, selection,
 * sounds, words and effects. Tests change the battle through its actors, managers or observer, let
 * frames pass, and then look at the view that ViewOf finds. An actor's view outlives its death for
 * a while and then goes, so what a test holds of it is good only for that time. The last test
 * needs no battle and plays a figure's animations in an empty scene.
 */
#include "battle/Content.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "battle/actor/Monster.h"
#include "battle/actor/Soldier.h"
#include "battle/buff/BuffManager.h"
#include "battle/core/Placement.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectConfigManager.h"
#include "battle/effect/EffectManager.h"
#include "client/app/Services.h"
#include "client/app/SoundUtil.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/view/BattleViewTest.h"
#include "client/battle/view/BloodBar.h"
#include "client/battle/view/FrameComponent.h"
#include "engine/scene/Director.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kSwordsman = 1000;
constexpr int kHoveringUnit = 1410;

class Actors : public test::BattleViewTest {
 protected:
  // Steps one frame after placing, so that the stage has a view of the soldier when the caller
  // asks for it.
  battle::Soldier& Build(int unitId, int tile, int playerId = 1) {
    battle::Soldier& soldier = *battle::PlaceSoldier(battle_, playerId, tile, unitId);
    game_.Step();
    return soldier;
  }
  battle::Monster& Spawn() {
    const int id = battle_.waves.GetMonsterPlan(1)->monster_id;
    battle::Monster& monster = *battle::PlaceMonster(battle_, kOwnWorld, id, {1700, 950});
    game_.Step();
    return monster;
  }
};

TEST_F(Actors, WalkEvenlyBetweenGameFramesAndRestWhenNoneComes) {
  const ActorView& view = *ViewOf(Spawn());
  game_.Advance(1);
  const auto nextStride = [&] {
    const Vec2 before = view.GetPosition();
    game_.Step();
    return (view.GetPosition() - before).Length();
  };
  // The way the actor covers in one drawn frame. A view that moved only when the battle does would
  // alternate between rests and jumps and miss the 5 percent margin.
  const double stride = view.GetActor().AsActor()->GetSpeed() * test::Driver::kFrameSeconds;
  for (int frame = 0; frame < 30; ++frame) EXPECT_NEAR(nextStride(), stride, stride / 20);

  battle_.SetPause(true);
  // The view may still be on its way to the actor's last place when the pause begins; after this
  // it must not move at all.
  game_.Advance(0.15);
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(nextStride(), 0);
}

TEST_F(Actors, BarsTellTheSidesApartAndFadeWhenEmpty) {
  EXPECT_EQ(ViewOf(Spawn())->GetHpBar()->GetFillPicture(), "UI/battle/guaiwuxuetiao.png");
  EXPECT_EQ(ViewOf(Build(kSwordsman, 1, 2))->GetHpBar()->GetFillPicture(),
            "UI/battle/difangxuetiao.png");
  EXPECT_EQ(ViewOf(*battle_.ActorMng(kOwnWorld).FindKing())->GetHpBar(), nullptr);
  battle::Soldier& own = Build(kSwordsman, 30);
  // A NodeRef turns false when its node is destroyed. The last check needs that, as a plain
  // pointer would dangle once the view is gone.
  const NodeRef<BloodBar> bar = ViewOf(own)->GetHpBar();
  EXPECT_EQ(bar->GetFillPicture(), "UI/battle/xiaobingxuetiao.png");

  own.SetCurHp(own.GetMaxHp() / 4);
  game_.Step();
  EXPECT_DOUBLE_EQ(bar->GetPercentage(), 25);
  own.ChangeHp(-own.GetMaxHp());
  // The bar is faded out while its view still exists; the view itself goes later.
  game_.Advance(0.25);
  EXPECT_EQ(bar->GetOpacity(), 0);
  EXPECT_TRUE(game_.AdvanceUntil([&] { return !ViewOf(own); }));
  EXPECT_FALSE(bar);
}

TEST_F(Actors, AShieldHasABarUntilItBreaks) {
  battle::Soldier& soldier = Build(kSwordsman, 1);
  // Tries the shield buffs in order of id until one gives the soldier a bar. Ids without a row are
  // skipped, and if none works the assertion below ends the test before a null bar is used.
  for (int id = 1; id < 10000 && !ViewOf(soldier)->GetShieldBar(); ++id) {
    const qz::BuffInfo* buff = qz::Tables().buffs.GetInfo(id);
    if (!buff || buff->type != qz::BuffType::Shield) continue;
    battle_.BuffMng().AddBuff(soldier, id);
    game_.Step();
  }
  ASSERT_TRUE(ViewOf(soldier)->GetShieldBar());
  soldier.ChangeHp(-1);
  game_.Advance(0.1);
  EXPECT_LT(ViewOf(soldier)->GetShieldBar()->GetPercentage(), 100);
  soldier.ChangeHp(-1e6);
  game_.Advance(0.1);
  // The view is used without a null check, so it must still be there 0.1 s after the blow.
  EXPECT_FALSE(ViewOf(soldier)->GetShieldBar());
}

TEST_F(Actors, ATapSelectsTheOneInFrontButADragDoesNot) {
  std::vector<int> menus;
  const Token listener = EventDispatcher::GetInstance().AddEventListener<qz::SHOW_UNIT_MENU>(
      [&](const qz::SHOW_UNIT_MENU& event) {
        if (event.request) menus.push_back(event.request->tag);
      });
  battle::Soldier& front = Build(kSwordsman, 3);
  // Stands 10 further up the map and so behind the other, close enough for one tap to meet both.
  Build(kSwordsman, 2).SetPosition(front.GetPosition() + qz::Point{0, 10});
  const qz::Point chest = front.GetBeHitPos();

  game_.Drag(Show(chest), Show(chest) + Vec2{100, 0});
  EXPECT_EQ(battle_.focus.GetFocusNode(), nullptr);
  game_.Advance(2);
  // The drag has panned the map, so the chest is brought back into view and its position taken
  // anew.
  game_.TapAt(Show(chest));
  EXPECT_EQ(battle_.focus.GetFocusNode(), &front);
  EXPECT_THAT(menus, testing::ElementsAre(front.GetTag()));
  game_.Look("battle-selection", 0.5);
}

TEST_F(Actors, AHoveringUnitDropsWhenItDies) {
  battle::Soldier& unit = Build(kHoveringUnit, 3);
  game_.Advance(1);
  const AnimationComponent& figure = *ViewOf(unit)->GetFigure();
  EXPECT_NEAR(figure.GetPosition().y, 30, 5);
  // Twice the full health, so the blow is deadly. The figure falls from about 30 above its place
  // to 5 below it within 0.35 s.
  unit.ChangeHp(-unit.GetMaxHp() * 2);
  game_.Advance(0.35);
  EXPECT_DOUBLE_EQ(figure.GetPosition().y, -5);
}

TEST_F(Actors, AreHeardOnlyOnTheScreenAndOnceAFrame) {
  Show({500, 950});
  const auto playing = [] { return G_SoundUtil->GetAudio().Playing().size(); };
  const std::size_t before = playing();
  battle_.observer().OnSound(2101, {3500, 950});
  EXPECT_EQ(playing(), before);
  battle_.observer().OnSound(2101, {500, 950});
  // No frame passes between these calls, so the second 2101 is dropped though its place differs.
  // One 2101 and the loop make two more sounds, and stopping loop 7 leaves one.
  battle_.observer().OnSound(2101, {510, 950});
  battle_.observer().OnLoopSound(7, 2102, {500, 950});
  EXPECT_EQ(playing(), before + 2);
  battle_.observer().OnStopSound(7);
  EXPECT_EQ(playing(), before + 1);
}

TEST_F(Actors, AWordPopsUpAndGoes) {
  const battle::Soldier& soldier = Build(kSwordsman, 3);
  const auto isShown = [&] {
    return std::ranges::any_of(game_.GetShownNodes(), [](const Node* node) {
      const auto* sprite = dynamic_cast<const Sprite*>(node);
      return sprite && sprite->GetPictureName() == "UI/skill_words/wenzi_baoji.png";
    });
  };
  battle_.observer().OnBattleWord(soldier, "crit");
  // The word is still up at 0.4 s and gone at 0.5 s, so a change to its timing must keep its end
  // between the two.
  game_.Advance(0.4);
  EXPECT_TRUE(isShown());
  game_.Advance(0.1);
  EXPECT_FALSE(isShown());
}

// Missing art fails the test by itself.
TEST_F(Actors, EveryEffectIsShownOnTheMapAndOnAnActorAndLeavesNothingBehind) {
  battle::Soldier& soldier = Build(kSwordsman, 3);
  battle::Soldier& target = Build(kSwordsman, 28);
  // Neither may be hurt, so that both last while all the effects play on them.
  soldier.SetHurtless(true);
  target.SetHurtless(true);
  battle::EffectManager& effects = battle_.EffMng();
  game_.Advance(1);
  // Taken after a second's rest, with both soldiers standing, so that only what the effects add is
  // measured.
  const std::size_t idleEffects = map_.GetStage().GetEffectCount();
  for (const auto& [id, row] : battle_.content().effects().GetInfos()) {
    effects.ShowOnMap(id, soldier.GetPosition(), &soldier, &target);
    effects.ShowOnActor(id, target);
  }
  Show(soldier.GetPosition());
  game_.Advance(2);
  EXPECT_GT(map_.GetStage().GetEffectCount(), idleEffects);
  game_.GetDirector().DrawFrame();

  // Effects that do not end by themselves within the wait are ended here; the stage must then drop
  // their views too.
  for (const auto& effect : effects.GetEffects()) effect->SetRemove();
  game_.Advance(3);
  EXPECT_LE(map_.GetStage().GetEffectCount(), idleEffects);
}

TEST(FrameComponent, DoesNotRestartWhatPlaysAndIgnoresWhatItLacks) {
  test::Game game;
  game.RunEmptyScene();
  auto& figure = game.GetScene().Add<FrameComponent>("kulou94");
  figure.PlayAnimation("run");
  game.Advance(0.1);
  figure.PlayAnimation("run");
  figure.PlayAnimation("skill_05", false, [] { ADD_FAILURE(); });
  game.Step();
  // A frame lasts 0.03 s at normal speed, so 0.1 s of running reaches frame 3, counted from 0. Had
  // either later call restarted the figure, it would be back at the first frames.
  EXPECT_EQ(figure.GetFrame()->name, "kulou94-run_3.png");

  int attacks = 0;
  figure.setTimeScale(0.05);  // counts as 0.1: 0.3 s a frame
  figure.PlayAnimation("attack", false, [&] { ++attacks; });
  game.Advance(0.7);
  // 0.7 s at 0.3 s a frame is frame 2; a scale of 0.05 taken as it is would make 0.6 s a frame and
  // show frame 1.
  EXPECT_EQ(figure.GetFrame()->name, "kulou94-attack_2.png");
  // Long enough for the attack to end many times over, which shows that it neither repeats nor
  // calls back twice.
  game.Advance(10);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(figure.GetAnimation(), "");
}

}  // namespace
}  // namespace client
