/*
 * Casts active skills by id and checks whom they hit, move, buff or summon, and in which frame.
 * The fixture lays out buffs, effects and a caster; Skill, Area and Shots make rows that differ in
 * how the skill reaches its targets. Use learns a row and casts it through, while Start leaves the
 * cast under way so that a test can move or dismiss actors before the work event, which four
 * frames reach. Many checks depend on the order in which actors are created, so that order must
 * not be changed lightly.
 */
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::Actor;
using battle::SkillBase;
using qz::BuffType;
using qz::SkillType;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The caster stands at (500, 500) and faces right.
class ActiveSkillsTest : public CombatTest {
 protected:
  // A row gives kOwnBuff through get_buff_id, and kHitBuff and kTerrainBuff through the two lists
  // of buff_id. They have separate ids so that BuffIds shows which path handed a buff out.
  static constexpr int kOwnBuff = 1;
  static constexpr int kHitBuff = 2;
  static constexpr int kTerrainBuff = 3;
  static constexpr int kTimedBuff = 4;
  static constexpr int kTauntBuff = 5;

  static constexpr int kMarker = 1;
  static constexpr int kStrike = 2;
  static constexpr int kTerrain = 3;
  static constexpr int kBurst = 4;
  static constexpr int kMissile = 5;
  static constexpr int kRocket = 6;

  void SetUp() override {
    // At 0.05 s a frame, kStrike's delay of 0.2 s puts its attack four frames after it starts.
    // kTerrain hits once and then collides for a second, unless the skill's row sets another life.
    std::vector<std::string> effects{
        EffectRow(kStrike, R"({"type": "Delay", "timeNext": 0.2},
                              {"type": "Attack", "timeNext": -1})"),
        EffectRow(kTerrain, R"({"type": "RangeAttack", "timeNext": -1},
                               {"type": "Collide", "timeNext": -1, "overType": "Time", "value": 1})"),
        LastingEffectRow(kBurst, R"({"type": "Delay", "timeNext": 9},
                                    {"type": "Place", "timeNext": -1, "x": 1000, "y": 0})"),
        LastingEffectRow(kMissile, R"({"type": "Move", "timeNext": -1, "tag": 1, "moveType": 1})"),
        LastingEffectRow(kRocket, R"({"type": "Parabola", "timeNext": -1, "moveType": 1,
                                      "x": 9, "y": -24, "value": 0.1})")};
    // Skills show these effects by fixed ids. They need rows, since an id without one builds
    // nothing, and they last so that Live can count them afterwards.
    for (const int id : {kMarker, 17, 18, 62, 112, 113, 128, 129, 1020, 1031}) {
      effects.push_back(LastingEffectRow(id));
    }
    Arrange({{kOwnBuff, BuffType::HitVary_V, {1}, 0, kForever},
             {kHitBuff, BuffType::HitVary_V, {1}, 0, kForever},
             {kTerrainBuff, BuffType::HitVary_V, {1}, 0, kForever},
             {kTimedBuff, BuffType::HitVary_V, {1}, 0, 30},
             {kTauntBuff, BuffType::Taunted, {}, 0, 30}},
            effects);
    // Taken again on each call, because a test may run SetUp several times and an older pointer
    // would belong to the former battle.
    caster = &Ally({500, 500});
  }

  static qz::SkillInfo Skill(int id, const char* customData = "") {
    qz::SkillInfo row = Row(id, SkillType::Active, customData);
    row.get_buff_id = {kOwnBuff};
    row.buff_id = {{kHitBuff}, {kTerrainBuff}};
    row.range_long = row.range_high = 100;
    return row;
  }
  static qz::SkillInfo Area(int id, int effect, const char* customData = "") {
    qz::SkillInfo row = Skill(id, customData);
    row.type = SkillType::Area;
    row.atk_effect = effect;
    return row;
  }
  static qz::SkillInfo Shots(int id, int effect, int count = 1) {
    qz::SkillInfo row = Skill(id);
    row.track_effect = effect;
    row.exe_num = count;
    return row;
  }

  SkillBase& Use(const qz::SkillInfo& row, const Actor* enemy = nullptr) {
    SkillBase& skill = Learn(*caster, row);
    Cast(skill, enemy);
    return skill;
  }
  // As they stand in the frame of the work event.
  std::vector<Actor*> Summoned(const qz::SkillInfo& row, const Actor* enemy = nullptr) {
    // A reference, not a copy: the list grows during the cast, and whatever lies from the old size
    // onwards was summoned. This relies on new actors being appended.
    const auto& all = arena->world().GetAllActors();
    const std::size_t before = all.size();
    Start(Learn(*caster, row), enemy);
    Step(4);
    std::vector<Actor*> summoned;
    for (std::size_t i = before; i < all.size(); ++i) summoned.push_back(all[i]->AsActor());
    return summoned;
  }
  Actor& Boss(qz::Point at) { return Foe(at, {.rank = qz::MonsterType::Boss}); }

  // Use and Summoned cast through this pointer, so a test that needs another caster replaces it
  // first.
  Actor* caster = nullptr;
};

using SupportSkills = ActiveSkillsTest;
using SummonSkills = ActiveSkillsTest;
using ControlSkills = ActiveSkillsTest;
using AreaSkills = ActiveSkillsTest;
using ProjectileSkills = ActiveSkillsTest;
using StrikeSkills = ActiveSkillsTest;

TEST_F(SupportSkills, AngelCureHealsTheHeadOfItsHalfSortedList) {
  // A heal is 10 * 1 + 5 = 15, so the ally missing 100 ends at 85. With a count of 2 those missing
  // 200 and 100 are healed, although 150 is worse than 100: the list is not fully sorted. "2.5"
  // counts as 2, while an empty text or "2#5" heals one.
  const std::pair<const char*, std::vector<double>> cases[] = {
      {"2", {85, 50, 185, 150, 900}},   {"", {100, 50, 185, 150, 900}},
      {"0", {100, 50, 200, 150, 900}},  {"9", {85, 35, 185, 135, 900}},
      {"2.5", {85, 50, 185, 150, 900}}, {"2#5", {100, 50, 185, 150, 900}},
  };
  for (const auto& [count, left] : cases) {
    SetUp();
    std::vector<Actor*> allies;
    for (const double missing : {100, 50, 200, 150, 900}) {
      // The ally missing 900 stands 301 from the caster and is out of reach, so it stays unhealed
      // even with a count of 9.
      allies.push_back(&Ally({missing == 900 ? 801.0 : 600.0, 500}));
      allies.back()->SetCurHp(1000 - missing);
    }
    qz::SkillInfo row = Skill(1044, count);
    row.damage_ratio = 1;
    row.basic_damage = 5;
    Use(row);
    for (std::size_t i = 0; i < allies.size(); ++i) EXPECT_EQ(Lost(*allies[i]), left[i]) << count;
    // There is one 62 fewer than there are 1020. The max keeps the unsigned subtraction from
    // wrapping when nobody is healed.
    EXPECT_EQ(Live(62).size(), std::max<std::size_t>(Live(1020).size(), 1) - 1);
    EXPECT_EQ(arena->recorder.Count("sound 212"), 1);
  }
}

TEST_F(SupportSkills, ImproveMateGoesByTheGroupOfCreationAtAnyDistance) {
  Actor& ally = Ally({1900, 100});
  Actor& foe = Foe({550, 500});
  // Charming both sides shows that the present allegiance does not matter: the charmed ally is
  // still buffed and the charmed foe is not.
  ally.SetIsCharmed(true);
  foe.SetIsCharmed(true);
  Use(Skill(1071));
  EXPECT_THAT(BuffIds(*caster), ElementsAre(kHitBuff));
  EXPECT_THAT(BuffIds(ally), ElementsAre(kHitBuff));
  EXPECT_THAT(BuffIds(foe), IsEmpty());
}

TEST_F(SupportSkills, ImproveSelfBuffsEvenABoss) {
  caster = &Boss({900, 500});
  // Unlike the stance in the next test, this buff must survive OnExit.
  Use(Skill(1028)).OnExit();
  EXPECT_THAT(BuffIds(*caster), ElementsAre(kOwnBuff));
}

TEST_F(SupportSkills, AStanceOutlastsItsCastUntilTheSkillIsLeft) {
  qz::SkillInfo row = Skill(1046);
  row.skill_name = "raise;guard";
  SkillBase& stance = Use(row);
  EXPECT_EQ(caster->GetLook().animation.thenLoop, "guard");
  EXPECT_THAT(BuffIds(*caster), ElementsAre(kOwnBuff));
  stance.OnExit();
  EXPECT_THAT(BuffIds(*caster), IsEmpty());
}

TEST_F(SummonSkills, SummonsStandOnACircleAndDieWithTheirCaster) {
  const auto units = Summoned(Skill(1032, "5001#5001#404#5002;0.5"));
  ASSERT_THAT(units, SizeIs(3));
  // Places lie 50 from the caster, at 180 degrees and then at 60, where 25 and 43.3 are the cosine
  // and sine parts. The unknown id 404 creates nobody but uses up a place, so the unit after it is
  // back at 180 degrees.
  EXPECT_THAT(units[0]->GetPosition(), IsAt(450, 500));
  EXPECT_THAT(units[1]->GetFinalTargetPos(), IsAt(525, 543.3));
  EXPECT_THAT(units[2]->GetPosition(), IsAt(450, 500));
  // The 0.5 after the semicolon scales the caster's 1000 hit points and its attack of 10.
  EXPECT_EQ(units[0]->GetMaxHp(), 500);
  EXPECT_EQ(units[0]->GetAttackValue(), 5);
  EXPECT_EQ(units[0]->GetData().life, 10);
  EXPECT_THAT(Live(18), SizeIs(3));

  Kill(*caster);
  Step(3);
  EXPECT_TRUE(units[0]->IsDead());
}

TEST_F(SummonSkills, AMonstersSummonsMarchOnWithIt) {
  caster = &Foe({900, 500});
  caster->SetFinalTargetPos({200, 800});
  const Actor& unit = *Summoned(Skill(1032, "5001")).at(0);
  EXPECT_EQ(unit.GetRealGroupType(), qz::GroupType::Enemy);
  EXPECT_THAT(unit.GetFinalTargetPos(), IsAt(200, 800));
}

TEST_F(SummonSkills, ShadowsAreBlackAndKnowOneAttack) {
  caster = &Ally({500, 600}, {.skills = {row::kRanged, row::kMelee}});
  // The empty middle field falls back to half the hit points, while the 0 after it is taken at its
  // word and leaves no attack.
  const auto shadows = Summoned(Skill(1075, "2;;0"));
  ASSERT_THAT(shadows, SizeIs(2));
  EXPECT_EQ(shadows[1]->GetMaxHp(), 500);
  EXPECT_EQ(shadows[1]->GetAttackValue(), 0);
  EXPECT_THAT(shadows[1]->GetData().skill, ElementsAre(row::kRanged));
  EXPECT_EQ(shadows[1]->GetLook().tint, (battle::Color{0, 0, 0}));
}

TEST_F(SummonSkills, BandageTwineTurnsItsVictimIntoMonsters) {
  Actor& victim = Foe({700, 500});
  const auto raised = Summoned(Skill(1038, "5001#3"), &victim);
  EXPECT_TRUE(victim.IsDead());
  EXPECT_FALSE(victim.GetLook().visible);
  ASSERT_THAT(raised, SizeIs(3));
  EXPECT_EQ(raised[0]->GetRealGroupType(), qz::GroupType::Self);
  EXPECT_LT(qz::Distance(raised[0]->GetPosition(), {700, 470}), 11) << "one step from its place";

  caster->SetEnemy(&Boss({700, 600}));
  EXPECT_FALSE(caster->GetSkillManager().GetSkill(1038)->IsTriggered());
}

TEST_F(SummonSkills, AVictimThatSurvivesIsSeenAgain) {
  Actor& victim = Foe({700, 500});
  Learn(victim, Row(2031, SkillType::Passive, "9"));
  // The skill hides its victim, and here the passive keeps that victim alive with 1 hit point. It
  // has to be shown again, or an invisible actor would fight on.
  EXPECT_THAT(Summoned(Skill(1038, "404"), &victim), IsEmpty());
  EXPECT_EQ(victim.GetCurHp(), 1);
  EXPECT_TRUE(victim.GetLook().visible);
}

TEST_F(ControlSkills, ThunderChainMakesOnePassOverTheWorld) {
  const Actor& passedOver = Foe({1200, 500});
  const Actor& second = Foe({1000, 500});
  const Actor& enemy = Foe({750, 500});
  const Actor& third = Foe({1290, 500});
  const Actor& fourth = Foe({1300, 500});
  Use(Skill(1109), &enemy);
  // The pass follows creation order. From the enemy at 750, the foe at 1200 is too far; the one at
  // 1000 is hit, and from there the one at 1290. By then 1200 has been passed, though it is only
  // 200 from 1000. The foe at 1300 is left out because two links are the limit.
  EXPECT_THAT((std::array{Lost(enemy), Lost(second), Lost(third)}), Each(10));
  EXPECT_THAT((std::array{Lost(passedOver), Lost(fourth)}), Each(0));
  EXPECT_THAT(Live(112), SizeIs(2));
  EXPECT_THAT(Live(113), SizeIs(3));

  Foe({760, 500});
  Foe({770, 500});
  // The chain now begins at the caster: 750 and then 760 are linked, and 770 falls to the same
  // limit.
  Use(Skill(1058));
  EXPECT_THAT(Live(113), SizeIs(5)) << "two links without an enemy";
}

TEST_F(ControlSkills, TauntHoldsEveryOpponentThatTakesBuffs) {
  const Actor& far = Foe({1900, 100});
  const Actor& boss = Boss({1900, 200});
  qz::SkillInfo row = Skill(1113);
  row.buff_id = {{kTauntBuff}};
  Use(row);
  // The second caster taunts while the first taunt still holds. It gets its own buff, but the foe
  // keeps the enemy it already has.
  const Actor* first = std::exchange(caster, &Ally({400, 500}));
  Use(row);
  EXPECT_EQ(far.GetEnemy(), first);
  EXPECT_EQ(boss.GetEnemy(), nullptr);
  EXPECT_THAT(BuffIds(*caster), ElementsAre(kOwnBuff));
}

TEST_F(AreaSkills, ATerrainBuffsThoseInsideForItsLife) {
  Actor& foe = Foe({700, 500});
  Use(Area(900, kTerrain, "4"), &foe);
  EXPECT_EQ(Lost(foe), 10);
  EXPECT_THAT(BuffIds(foe), ElementsAre(kHitBuff, kTerrainBuff));
  foe.SetPosition({900, 500});
  // Buffs follow the foe's place with a delay, so 11 frames are allowed for the terrain to notice
  // that it has left or returned.
  Step(11);
  EXPECT_THAT(BuffIds(foe), ElementsAre(kHitBuff));
  foe.SetPosition({700, 500});
  Step(11);
  EXPECT_THAT(BuffIds(foe), ElementsAre(kHitBuff, kTerrainBuff));
  // Together with the two waits this is 11 + 11 + 44 = 66 frames after the cast, one more than the
  // terrain itself lasts in the test of lives below.
  EXPECT_EQ(FramesUntil([&] { return BuffIds(foe).size() == 1; }), 44);
}

TEST_F(AreaSkills, LeavingTheSkillTakesItsTerrainAway) {
  const Actor& foe = Foe({700, 500});
  Use(Area(900, kTerrain, "4"), &foe).OnExit();
  EXPECT_THAT(Live(kTerrain), IsEmpty());
  EXPECT_THAT(BuffIds(foe), ElementsAre(kHitBuff));
}

// The whole text is the terrain's life; anything else leaves the terrain's own second.
TEST_F(AreaSkills, ATerrainLivesAsLongAsItsRowSays) {
  for (const auto& [customData, frames] : std::vector<std::pair<const char*, int>>{
           {"4", 65}, {"2.5", 35}, {"4#2", 4}, {"0", 4}, {"", 4}, {"x", 4}}) {
    // Lives of 4 s and 2.5 s differ by 1.5 s, which is 65 - 35 = 30 frames. The counts are shorter
    // than the full lives because Use has already spent some frames.
    Use(Area(900, kTerrain, customData));
    EXPECT_EQ(FramesUntil([&] { return Live(kTerrain).empty(); }), frames) << customData;
  }
}

TEST_F(AreaSkills, AVolleyCountsTheBurstsItsRowGives) {
  for (const auto& [customData, count] : std::vector<std::pair<const char*, std::size_t>>{
           {"3", 3}, {"2.5", 2}, {"", 15}, {"x", 15}, {"3#1", 15}, {"0", 0}}) {
    // The count is cut to a whole number, and text that is not a number gives 15. Unlike a
    // terrain's life, a 0 is obeyed and launches nothing.
    SkillBase& volley = Learn(*caster, Area(1083, kBurst, customData));
    Start(volley, nullptr);
    Step(4);
    EXPECT_THAT(Live(kBurst), SizeIs(count)) << customData;
    // Bursts do not end by themselves and would be counted in the next round; the Step lets the
    // removal take effect.
    Effects().RemoveEffectForID(kBurst);
    Step();
  }
}

TEST_F(AreaSkills, AVolleyIsScatteredStaggeredAndMirroredPerCast) {
  for (const int side : {-1, 1}) {
    const Actor& foe = Foe({500.0 + side * 100, 500});
    SkillBase& volley = Learn(*caster, Area(1083, kBurst));
    Start(volley, &foe);
    // The first burst sits exactly on the enemy, and the other 14 take two draws each: 14 * 2 =
    // 28.
    EXPECT_EQ(arena->CountDraws([&] { Step(4); }), 28);
    const auto bursts = Live(kBurst);
    ASSERT_THAT(bursts, SizeIs(15));
    // The row's own delay of 9 s would take 180 frames, so the volley must have replaced it with a
    // stagger. The last burst follows the first by 28 frames, two for each of the 14 gaps on
    // average.
    EXPECT_EQ(FramesUntil([&] { return bursts.front()->IsAllAttributeOver(); }), 3);
    // The foe is 100 away and Place adds 1000, both mirrored by the side: 1600 on the right, -600
    // on the left.
    EXPECT_THAT(bursts.front()->GetPosition(), IsAt(500 + side * 1100, 500));
    EXPECT_EQ(FramesUntil([&] { return bursts.back()->IsAllAttributeOver(); }), 28);
    Effects().RemoveEffectForID(kBurst);
    Step();
  }
  qz::SkillInfo pointBlank = Area(1083, kBurst, "3");
  pointBlank.range_long = pointBlank.range_high = 0;
  EXPECT_EQ(arena->CountDraws([&] { Use(pointBlank); }), 0);
}

TEST_F(AreaSkills, ExtremeColdPushesTheMovableOutwards) {
  const Actor& center = Foe({700, 500});
  const Actor& beside = Foe({720, 500});
  const Actor& boss = Boss({680, 500});
  EXPECT_EQ(arena->CountDraws([&] { Use(Area(2021, kTerrain), &center); }), 2);
  EXPECT_THAT(center.GetPosition(), IsAt(700, 500));
  // The push is 30, 60 or 90 away from the centre. The foe on the centre itself has no outward
  // direction and stays, and the boss is not moved.
  EXPECT_THAT(beside.GetPosition().x, ::testing::AnyOf(750, 780, 810));
  EXPECT_THAT(boss.GetPosition(), IsAt(680, 500));
}

TEST_F(AreaSkills, JusticeTrialTakesBackOnlyItsPermanentBuffs) {
  Actor& ally = Ally({520, 500});
  const Actor& foe = Foe({480, 500});
  qz::SkillInfo row = Area(2022, kTerrain, "4");
  row.get_buff_id = {kOwnBuff, kTimedBuff};
  Use(row);
  EXPECT_THAT(BuffIds(ally), ElementsAre(kOwnBuff, kTimedBuff));
  EXPECT_THAT(BuffIds(foe), ElementsAre(kHitBuff));
  ally.SetPosition({900, 500});
  Step(11);
  // Leaving takes back kOwnBuff, which would otherwise last forever; kTimedBuff is left to run out
  // by itself.
  EXPECT_THAT(BuffIds(ally), ElementsAre(kTimedBuff));
}

TEST_F(ProjectileSkills, ABarrageFansOutAtTheFirstOpponentsAndSkipsTheFallen) {
  const Actor& far = Foe({1900, 500});
  Actor& doomed = Foe({600, 500});
  const Actor& third = Foe({700, 500});
  Foe({510, 500});
  Start(Learn(*caster, Shots(1066, kMissile, 3)), &doomed);
  // Targets are the first three foes created, not the nearest, so the one at 510 gets no missile.
  // The dismissed foe loses its missile and nobody takes its place.
  Dismiss(doomed);
  Step(20);
  const auto missiles = Live(kMissile);
  ASSERT_THAT(missiles, SizeIs(2));
  EXPECT_EQ(missiles[0]->GetTargetActor(), &far);
  EXPECT_EQ(missiles[1]->GetTargetActor(), &third);
  // Both missiles are 200 from the shooting point, at 30 and 60 degrees.
  EXPECT_THAT(missiles[0]->GetPosition() - caster->GetShootPos(), IsAt(173.21, 100));
  EXPECT_THAT(missiles[1]->GetPosition() - caster->GetShootPos(), IsAt(100, 173.21));

  Use(Shots(1121, kMissile));
  EXPECT_EQ(Live(kMissile).back()->GetTargetActor(), &third) << "the first within view";
}

TEST_F(ProjectileSkills, FireworksLandWhereTheEnemyStoodAtTheStart) {
  Actor& foe = Foe({700, 600});
  Start(Learn(*caster, Shots(1072, kRocket, 2)), &foe);
  foe.SetPosition({900, 900});
  Step(20);
  ASSERT_THAT(Live(kRocket), SizeIs(2));
  // The landing point is fixed when the cast starts, 20 beyond the foe in x; its later move to
  // (900, 900) changes nothing.
  for (const auto* rocket : Live(kRocket)) EXPECT_THAT(rocket->GetPosition(), IsAt(720, 600));
}

TEST_F(ProjectileSkills, NuclearDetectedSitsOnTheEnemyAndNeedsOne) {
  Use(Shots(1056, kStrike));
  EXPECT_EQ(arena->recorder.Count("sound 208"), 0);
  const Actor& foe = Foe({700, 500});
  Start(Learn(*caster, Shots(1056, kStrike)), &foe);
  Step(4);
  EXPECT_EQ(Live(kStrike).at(0)->GetParent().actorTag, foe.GetTag());
  Step(10);
  EXPECT_EQ(Lost(foe), 10);
}

TEST_F(StrikeSkills, SuddenStrikeDashesPastItsEnemyAndThenStrikes) {
  const Actor& foe = Foe({700, 500});
  SkillBase& dash = Learn(*caster, Skill(1057));
  EXPECT_EQ(arena->CountDraws([&] { Start(dash, &foe); }), 1);
  EXPECT_THAT(BuffIds(*caster), ElementsAre(kOwnBuff));
  EXPECT_EQ(FramesUntil([&] { return Live(1031).empty(); }), 8);
  // The caster ends 30 from the foe on the far side and has turned to face it. The strike comes
  // only afterwards, four frames after the dash effect is gone.
  EXPECT_NEAR(qz::Distance(caster->GetPosition(), foe.GetPosition()), 30, 1e-6);
  EXPECT_EQ(caster->GetDirType(), qz::DirType::Left);
  EXPECT_THAT(BuffIds(*caster), IsEmpty());
  EXPECT_EQ(FramesUntil([&] { return Lost(foe) == 10; }), 4);
}

TEST_F(StrikeSkills, BlinkStrikeGoesWhereItsEnemyStoodTryingBothSides) {
  Actor& foe = Foe({700, 500});
  // The blocked square spans 600 to 800 by 400 to 600, so any point 30 from the enemy lies inside
  // it. The search has to end even though no try can succeed.
  Battle().gameMap.Block({600, 400, 200, 200});
  Start(Learn(*caster, Skill(1035)), &foe);
  EXPECT_EQ(caster->GetLook().opacity.to, 0);
  foe.SetPosition({1000, 500});
  EXPECT_EQ(arena->CountDraws([&] { Step(4); }), 26);
  EXPECT_NEAR(qz::Distance(caster->GetPosition(), {700, 500}), 30, 1e-6);
  EXPECT_LT(caster->GetPosition().x, 700);
  // The caster fades out at the start, so the opacity must be brought back on arrival or it would
  // stay invisible.
  EXPECT_EQ(caster->GetLook().opacity.to, 255);
  EXPECT_EQ(Lost(foe), 10);
}

TEST_F(StrikeSkills, WithoutAnEnemyNobodyDashesOrBlinks) {
  for (const int id : {1057, 1035}) {
    EXPECT_EQ(arena->CountDraws([&] { Use(Skill(id)); }), 0);
    EXPECT_THAT(caster->GetPosition(), IsAt(500, 500));
  }
}

TEST_F(StrikeSkills, ASweepThrowsBackWhoeverIsInFrontAndCarriesItsClockOver) {
  const Actor& front = Foe({600, 500});
  const Actor& boss = Boss({650, 500});
  const Actor& behind = Foe({450, 500});
  qz::SkillInfo row = Skill(1031);
  row.duration = 1.2;
  SkillBase& sweep = Learn(*caster, row);
  Start(sweep, nullptr);
  EXPECT_EQ(FramesUntil([&] { return Lost(boss) == 10; }), 9);
  EXPECT_EQ(FramesUntil([&] { return Lost(boss) == 20; }), 11);
  Step(10);
  // The hits have moved this foe 160 by the end of the sweep. The foe behind is closer to the
  // caster but on the side it does not face.
  EXPECT_THAT(front.GetPosition(), IsAt(760, 500));
  EXPECT_EQ(Lost(behind), 0);
  EXPECT_THAT(Live(128), IsEmpty());
  EXPECT_THAT(BuffIds(*caster), IsEmpty());

  Start(sweep, nullptr);
  // A fresh clock would give the hit after 9 frames, as in the first cast. The time carried over
  // makes it 16, which is why the same skill object is started again.
  EXPECT_EQ(FramesUntil([&] { return Lost(boss) == 30; }), 16);
}

TEST_F(StrikeSkills, EvilSweepPushesFromWhereTheCasterAttacked) {
  const Actor& foe = Foe({600, 500});
  Start(Learn(*caster, Shots(1050, kStrike)), &foe);
  caster->SetPosition({900, 500});
  Step(20);
  // The push goes away from 500, where the attack began, and not from the caster's new place at
  // 900, which would send the foe left. The next cast starts at 900 and pushes it from 800 back to
  // 600.
  EXPECT_THAT(foe.GetPosition(), IsAt(800, 500));
  Use(Skill(1050), &foe);
  EXPECT_THAT(foe.GetPosition(), IsAt(600, 500));
}

}  // namespace
}  // namespace test
