// The rows of actors and skills are of the shape that the battle and the screens count on.
#include <gmock/gmock.h>

#include "content/Shipped.h"

namespace test {
namespace {

using qz::SkillType;
using testing::Each;
using testing::Le;
using testing::SizeIs;

constexpr double kEventGap = 0.2;  // seconds between the blows of one cast
// Normal attacks that are excused from the check of the pause between attacks.
const std::set<int> kGuns = {15, 16, 27, 60};

// The skills that have a class of their own.
const std::map<SkillType, std::vector<int>> kSpecialSkills = {
    {SkillType::Normal, {14, 15, 16, 17, 27, 35, 36, 37, 60, 1054, 1059, 1060, 1061}},
    {SkillType::Active,
     {1028, 1031, 1032, 1035, 1038, 1041, 1042, 1044, 1045, 1046, 1047, 1050, 1051, 1052, 1055,
      1056, 1057, 1058, 1066, 1067, 1071, 1072, 1074, 1075, 1077, 1078, 1079, 1081, 1082, 1108,
      1109, 1110, 1111, 1112, 1113, 1120, 1121, 2010, 2017, 2023, 2026, 2033, 2034, 2035, 2036}},
    {SkillType::Passive,
     {1033, 1034, 1068, 1093, 1114, 1115, 1116, 1117, 1118, 2006, 2007, 2031, 2032}},
    {SkillType::Area, {1083, 2018, 2021, 2022, 2024, 2025}},
};

// An id without a row makes at() throw, which fails the test that asked.
const qz::SkillInfo& Skill(int id) { return ShippedTables().skills.GetInfos().at(id); }

// Both the type and the id must match; a type that has no list is never special.
bool IsSpecial(const qz::SkillInfo& skill) {
  const auto* ids = qz::FindIn(kSpecialSkills, skill.type);
  return ids && std::ranges::count(*ids, skill.id) > 0;
}

// The units of a tree, row by row.
std::vector<std::vector<int>> TreeOf(int baseId) {
  constexpr std::size_t kGiveUpAt = 10;  // a tree that loops has no last row
  std::vector<std::vector<int>> rows;
  // Goes down the tree a row at a time: exchange stores the current row and leaves it empty, and
  // the loop refills it with the next units. A unit with two branches that end there gives {a},
  // {b, c}. A looping tree stops at ten rows, which is too many for the test that limits its
  // height. A unit with two parents is listed twice.
  for (std::vector row{baseId}; !row.empty() && rows.size() < kGiveUpAt;) {
    rows.push_back(std::exchange(row, {}));
    for (const int id : rows.back()) {
      const auto& next = ShippedTables().actors.GetSoldierInfos().at(id).next_id;
      EXPECT_THAT(next, SizeIs(Le(2))) << "the menu of unit " << id << " has room for two branches";
      row.insert(row.end(), next.begin(), next.end());
    }
  }
  return rows;
}

// A skill may be used by an actor, by the hero skill table or by a map skin, so the ids of all
// three are gathered before any skill is called unused.
TEST(ArmyTest, EverySkillHasAUserAndEverySkillClassARow) {
  std::set<int> used;
  for (const qz::ActorInfo* actor : ShippedActors())
    used.insert(actor->skill.begin(), actor->skill.end());
  for (const auto& [id, row] : ShippedTables().skills.GetHeroSkillInfo()) used.insert(id);
  for (const auto& [id, skin] : ShippedTables().missions.GetMapSkinInfo()) {
    used.insert(skin.skill_id.begin(), skin.skill_id.end());
  }
  for (const auto& [id, row] : ShippedTables().skills.GetInfos()) {
    EXPECT_TRUE(used.contains(id)) << "nobody has skill " << id;
  }
  for (const auto& [type, ids] : kSpecialSkills) {
    // Fails both for a class whose skill has no row, since the lookup throws, and for a row of
    // another type.
    for (const int id : ids) EXPECT_EQ(Skill(id).type, type) << id;
  }
}

TEST(ArmyTest, EveryFighterEndsItsSkillsWithAnAttackThatLands) {
  for (const qz::ActorInfo* actor : ShippedActors()) {
    SCOPED_TRACE(actor->id);
    ASSERT_FALSE(actor->skill.empty());
    // The last skill in the list is taken as the plain attack, so the order of an actor's skills
    // matters: it must be of the Normal type and have no cooldown.
    const qz::SkillInfo& attack = Skill(actor->skill.back());
    EXPECT_EQ(attack.type, SkillType::Normal);
    EXPECT_EQ(attack.cd, 0);
    EXPECT_THAT(actor->skill, SizeIs(Le(4))) << "three skills are shown beside the attack";
    if (kGuns.contains(attack.id)) continue;
    // Leaves room for a double cut.
    EXPECT_GT(actor->property[qz::Property::AtkSp], (attack.exe_num + 1) * kEventGap);
  }
  for (const auto& [id, hero] : ShippedTables().actors.GetHeroInfo())
    EXPECT_THAT(hero.skill, SizeIs(1));
}

TEST(ArmyTest, CastsLastUntilTheirLastBlow) {
  for (const qz::SkillInfo& skill : ShippedSkills()) {
    if (skill.type != SkillType::Active && skill.type != SkillType::Area) continue;
    // A cast of 3 blows must last longer than 0.6 seconds, and its cooldown must be longer still,
    // so that a cast is over before the next one is due.
    EXPECT_GT(skill.duration, skill.exe_num * kEventGap) << skill.id;
    EXPECT_GT(skill.cd, skill.duration) << skill.id;
  }
}

// Taking a halo back ends its buffs on everybody, whoever gave them.
TEST(ArmyTest, HalosHavePermanentBuffsOfTheirOwn) {
  std::map<int, std::set<int>> givers;
  std::set<int> haloBuffs;
  for (const qz::SkillInfo& skill : ShippedSkills()) {
    // Both lists of a skill count as giving a buff, whatever the skill's type, so a halo's buff
    // that an active skill also gives is found.
    for (const int buff : skill.get_buff_id) givers[buff].insert(skill.id);
    for (const auto& group : skill.buff_id) {
      for (const int buff : group) givers[buff].insert(skill.id);
      // Only passive skills without a class of their own count as halos here.
      if (skill.type == SkillType::Passive && !IsSpecial(skill))
        haloBuffs.insert(group.begin(), group.end());
    }
  }
  for (const int buff : haloBuffs) {
    // The set holds skill ids, so a skill that names its buff twice is still one giver.
    EXPECT_THAT(givers[buff], SizeIs(1)) << "buff " << buff;
    EXPECT_EQ(ShippedTables().buffs.GetInfos().at(buff).time, -1) << "buff " << buff;
  }
}

TEST(ArmyTest, NoMonsterCanStallOrCheatABattle) {
  const qz::ActorInfo& king = *ShippedTables().actors.GetKingInfo();
  // The King reaches no farther than he sees: with a view of 5 and an attack distance of 7, his
  // reach is 5.
  const double kingsReach = std::min(king.view, Skill(king.skill.back()).atk_distance);
  // Devouring would kill a King at once, and monsters that all hide would never be fought.
  const std::set<int> forbidden = {1033, 1034, 1038};
  for (const auto& [id, monster] : ShippedTables().actors.GetMonsterInfo()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(monster.resource % 2, 0) << "half a bounty must be a whole number";
    for (const int skill : monster.skill) {
      EXPECT_FALSE(forbidden.contains(skill));
      // A bounty of 0 marks a summoned monster. It may outrange the King, but the forbidden skills
      // are closed to it as well.
      const bool isSummon = monster.resource == 0;
      EXPECT_TRUE(isSummon || Skill(skill).atk_distance < kingsReach) << "skill " << skill;
    }
  }
}

TEST(ArmyTest, RacesHoldEveryUnitInTreesThatFitTheScreen) {
  const qz::GameTables& tables = ShippedTables();
  std::size_t units = 0;
  for (const auto& [raceId, race] : tables.actors.GetRaceInfos()) {
    for (int slot = 1; slot <= qz::kUnitSlots; ++slot) {
      // Slots count from 1 and the array from 0.
      const int baseId = race.soldier[slot - 1];
      SCOPED_TRACE(baseId);
      const auto& role = tables.strong.GetSoldierStrongInfos().at(baseId);
      // The unit's own row must name the same race and slot that led to it.
      EXPECT_EQ(std::pair(role.camp, role.position), std::pair(raceId, slot));
      const auto tree = TreeOf(baseId);
      EXPECT_THAT(tree, testing::AllOf(SizeIs(Le(3)), Each(SizeIs(Le(3)))));
      for (const auto& row : tree) units += row.size();
    }
  }
  // A unit that no tree holds makes the sum too small, and one that stands in two places makes it
  // too large.
  EXPECT_EQ(units, tables.actors.GetSoldierInfos().size());
}

TEST(ArmyTest, HeroSkillsGrowOverFiveStarsAndSaySo) {
  const qz::SkillInfoManager& skills = ShippedTables().skills;
  for (const auto& [id, row] : skills.GetHeroSkillInfo()) {
    SCOPED_TRACE(id);
    // The first star is the starting state, so there is one entry for each further star: four for
    // five stars.
    EXPECT_THAT(row.property, SizeIs(qz::kMaxStar - 1));
    EXPECT_THAT(row.star_cost, SizeIs(qz::kMaxStar - 1));
    std::set<std::string> descriptions;
    for (int star = 1; star <= qz::kMaxStar; ++star)
      descriptions.insert(skills.GetSkillDesc(id, star));
    // The set drops equal texts, so its size shows that each star reads differently.
    EXPECT_THAT(descriptions, SizeIs(qz::kMaxStar));
    EXPECT_THAT(descriptions, Each(testing::Not(testing::HasSubstr("{"))));
  }
}

}  // namespace
}  // namespace test
