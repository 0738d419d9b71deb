/*
 * Checks how the game's CSV tables load and what the managers built on them answer. Most tests
 * pass small tables as text to FromTexts; one writes files to a folder for Load, whose problems
 * list carries the file and line of each bad row. Columns or files that a test leaves out fall
 * back to defaults, so a table needs only what its test looks at. FakePlayer supplies the progress
 * that unlock and tutorial questions depend on.
 */
#include "rules/GameTables.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "support/Folders.h"

namespace qz {
namespace {

using testing::ElementsAre;

// One set answers all three questions, so an id put in for a unit also counts as a cleared mission
// and a reached achievement. Tests have to choose ids that do not collide.
struct FakePlayer final : PlayerProgress {
  bool IsMissionCleared(int id) const override { return has.contains(id); }
  bool OwnsUnit(int id) const override { return has.contains(id); }
  bool IsAchieveReached(int id) const override { return has.contains(id); }

  std::set<int> has;
};

TEST(GameTables, ReportsBadRowsWithFileAndLineAndKeepsTheRest) {
  const test::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "Config");
  const auto write = [&folder](const char* file, const char* text) {
    // The unnamed stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(folder.path() / "Config" / file) << text;
  };
  write("monster.csv", "id,hp\nint,int\n1,10\n,20\n3,30#5\n");
  write("mission_pve.csv", "id,mode\nint,int\n1,4\n2,3\n");
  write("fight_chat.csv", "type,file\nint,char\n3,bad\n2,hello\n");
  write("constant.csv", "key,value\nchar,char\nINIT_COIN,300\nSERVER_URL,1\nINIT_WOOD,much\n");

  const auto tables = GameTables::Load(folder.path());

  std::vector<std::string> problems;
  for (const TableProblem& problem : tables->problems) problems.push_back(problem.Describe());
  for (const char* place :
       {"monster.csv:4:", "monster.csv:5:", "mission_pve.csv:3:", "fight_chat.csv:3:",
        "constant.csv:4:", "constant.csv:5:", "hero.csv: is missing"}) {
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(place)));
  }
  EXPECT_EQ(tables->actors.GetMonsterInfo().size(), 2);
  EXPECT_EQ(tables->missions.GetMissionInfo().size(), 1);
  // Chat lines are counted from 1 within their type, and the dropped row takes no place in that
  // count.
  EXPECT_EQ(tables->common.GetFightChatInfo(ChatType::Phrase, 1)->file, "hello");
  EXPECT_EQ(tables->common.GetFightChatInfo(ChatType::Phrase, 2), nullptr);
  EXPECT_EQ(tables->common.GetFightChatInfo(ChatType{7}, 1), nullptr);
  // The unknown key and the unreadable number leave the other constants at their defaults.
  EXPECT_EQ(tables->common.GetConstants(), Constants{.INIT_COIN = 300});
}

TEST(GameTables, ShowsTheKeyOfATextThatIsMissing) {
  const auto tables = GameTables::FromTexts(
      {{"strings.csv", "id,CH,EN\nchar,char,char\na1,甲@乙,x\na2\nerror3000,无房间,y\n"}});
  EXPECT_EQ(tables->texts.getBy("a1"), "甲,乙");
  EXPECT_EQ(tables->texts.getBy("a2"), "a2");
  EXPECT_EQ(tables->texts.getError(ErrorCode::ROOM_NOT_EXIT), "无房间");
  EXPECT_EQ(tables->texts.getError(4002), "error4002");
}

class ArmyTables : public testing::Test {
 protected:
  // Tables shared by the tests below. A cell such as 100#10 holds a base value and its growth per
  // star.
  const std::shared_ptr<const GameTables> tables = GameTables::FromTexts({
      {"hero.csv",
       "id,hp,attack,move_speed,def,skill,born_skill,star_cost\n"
       "int,char,char,char,char,int,int,char\n"
       "110,100#10,10#1.5,60#5,7,9,2004,20002#500|30#3;31#3|32#4\n"},
      {"role_detail.csv", "id,attack,hp,model\nint,char,char,char\n1000,10#1.5,,40#70\n"},
      {"skill.csv",
       "id,cd,damage_ratio,buff_id,custom_data,desc\n"
       "int,int,int,char,char,char\n"
       "2010,10,100,1#2;3,1,hits {2} for {1}\n"},
      {"skill_hero.csv",
       "id,quality,type,property,variable\n"
       "int,int,int,char,char\n"
       "2010,5,3,1*120|9*1:2*8|6*3;5::4*;7#8,10#1;20#2\n"},
  });

  // Dereferences the result unchecked, which holds because the tables above define skill 2010.
  SkillInfo SkillAt(int star) {
    return tables->skills.MakeSkillData(SkillRecord{1, 2010, star})->skillInfo;
  }
};

TEST_F(ArmyTables, HeroesGrowInWholeStepsAndUnitsInFractions) {
  const auto hero = tables->strong.MakeHeroData(HeroRecord{.id = 1, .hid = 110, .star = 4});
  // Star 4 is three steps above the base: 100 + 3 * 10.
  EXPECT_EQ(hero->property[Property::HP], 130);
  // 10 + 3 * 1.5 is 14.5, cut to a whole number for heroes; the unit below keeps its fraction.
  EXPECT_EQ(hero->property[Property::Atk], 14);
  // Speed keeps its base of 60 although the cell has a growth part.
  EXPECT_EQ(hero->property[Property::Speed], 60);
  EXPECT_EQ(hero->property[Property::Def], 7);
  // No column gives this value, so the 100 is a default.
  EXPECT_EQ(hero->property[Property::Hit], 100);

  const auto unit = tables->strong.GetUnitFinalInfo(1000, 4);
  EXPECT_EQ(unit->property[Property::Atk], 14.5);
  EXPECT_EQ(unit->property[Property::HP], 0);
  EXPECT_EQ(unit->model, (Size{40, 70}));

  EXPECT_FALSE(tables->strong.GetUnitFinalInfo(1));
  EXPECT_FALSE(tables->strong.MakeHeroData(HeroRecord{.hid = 1}));
}

TEST_F(ArmyTables, AHeroCarriesItsThreeSlotsAfterItsOwnSkill) {
  // The library is keyed by the number of the skill record, here 5, not by the skill id 2010.
  const SkillLibrary library{{5, *tables->skills.MakeSkillData(SkillRecord{5, 2010, 2})}};
  const auto hero = tables->strong.GetHeroFinalInfo(
      HeroRecord{.id = 1, .hid = 110, .passive_skill = 77, .active_skill = 5}, library);
  // The hero's own skill 9 comes first. Record 77 is not in the library, so its slot is 0 just
  // like the unfilled one, and the active skill comes last.
  EXPECT_THAT(hero->skill, ElementsAre(9, 0, 0, 2010));
  EXPECT_EQ(hero->skillData.at(2010).skillInfo.damage_ratio, 120);
  // A semicolon separates the steps. The second step names no coins, hence 0, and of its two items
  // the later one, 32, is kept.
  EXPECT_THAT(hero->star_cost, ElementsAre(ItemCost{500, 30, 3}, ItemCost{0, 32, 4}));
  EXPECT_EQ(tables->strong.MakeHeroData(HeroRecord{.hid = 110})->halo_skill, 2004);

  // 100 HP, 10 attack, 7 defence and 60 speed, and a worn skill of two stars.
  const HeroRecord worn{.id = 1, .hid = 110, .passive_skill = 77, .active_skill = 5};
  EXPECT_EQ(tables->strong.CalculateHeroPower(worn, library), 50 + 50 + 70 + 600 + 2 * 150);
  // Without the library the worn skill cannot be found, and its 300 drop out of 1070.
  EXPECT_EQ(tables->strong.CalculateHeroPower(worn, {}), 770);
}

TEST_F(ArmyTables, EachStarOverridesThePlainSkillAlone) {
  // Semicolons separate the groups of buffs, and # separates the buffs inside a group.
  EXPECT_THAT(SkillAt(1).buff_id, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
  EXPECT_EQ(SkillAt(3).damage_ratio, 100);
  // In the property cell, colons separate stars from 2 upwards and bars separate the changes of
  // one star. Star 3 is 2*8|6*3;5, which sets cd and custom_data, while the 120 of star 2 does not
  // carry over.
  EXPECT_EQ(SkillAt(3).cd, 8);
  EXPECT_EQ(SkillAt(3).custom_data, "3;5");
  // The part for star 4 is empty, so the plain skill's 10 is back.
  EXPECT_EQ(SkillAt(4).cd, 10);
  // Stars beyond the last level are held at 5, whose buff text ;7#8 begins with an empty group.
  EXPECT_EQ(SkillAt(7).level, 5);
  EXPECT_THAT(SkillAt(7).buff_id, ElementsAre(ElementsAre(), ElementsAre(7, 8)));
  EXPECT_FALSE(tables->skills.MakeSkillData(SkillRecord{1, 9}));
  // The variable cell has one part per star; the second, 20#2, fills {1} with 20 and {2} with 2.
  EXPECT_EQ(tables->skills.GetSkillDesc(2010, 2), "hits #2# for #20#");
}

TEST(GameTables, MissionsUnlockByClearsAndOwnedUnits) {
  const auto tables = GameTables::FromTexts(
      {{"mission_pve.csv",
        "id,mode,chapter,unlock_mission,units,exp,award,monster_plan,camera_dot\n"
        "int,int,int,int,char,int,char,char,char\n"
        "1,1,1,0,,30,|20002#5,7#10#1#20|8#3#2#40,1900#750\n"
        "2,1,1,1,1000#1003,,,,0\n3,1,1\n4,1,1\n5,1,2\n21,2,1\n22,2,2\n"}});
  const MissionInfoManager& missions = tables->missions;
  const MissionInfo& first = *missions.GetMissionInfo(1);
  // The exp column becomes the first award, and the empty piece before the bar is skipped.
  EXPECT_THAT(first.award, ElementsAre(ItemAmount{ItemID::Exp, 30}, ItemAmount{ItemID::Gold, 5}));
  EXPECT_EQ(first.monster_plan.at(1).id, 2);
  EXPECT_EQ(first.monster_plan.at(1).reward, 40);
  EXPECT_EQ(first.camera_dot, (Point{1900, 750}));
  // A single 0 is not a point, so this mission has no camera position.
  EXPECT_FALSE(missions.GetMissionInfo(2)->camera_dot);

  FakePlayer player;
  // The player also lacks both units, but the uncleared mission is reported first.
  EXPECT_EQ(missions.IsMissionUnlock(player, 2).code, ErrorCode::PRE_MISSION_LOCKED);
  EXPECT_FALSE(missions.IsMissionUnlock(player, 99).IsUnlocked());
  EXPECT_EQ(missions.IsChapterUnlock(player, 3).code, ErrorCode::TO_BE_CONTINUED);
  EXPECT_EQ(missions.IsChapterUnlock(player, 1, 2).code, ErrorCode::MISSION_LOCKED);

  player.has = {1, 4, 5, 1000};
  // Unit 1000 is owned and 1003 is not; the answer is its place in the list, counted from 1, not
  // its id.
  EXPECT_EQ(missions.IsMissionUnlock(player, 2).missingUnit, 2);
  // Having cleared 4, the fourth mission of mode 1 in chapter 1, opens this.
  EXPECT_TRUE(missions.IsChapterUnlock(player, 1, 2).IsUnlocked());
  EXPECT_FALSE(missions.IsChapterUnlock(player, 2, 2).IsUnlocked()) << "no fourth mission below";
}

TEST(GameTables, AUnitPricedTwiceInOneCurrencyCostsTheLaterPrice) {
  const auto tables = GameTables::FromTexts({{"role.csv",
                                              "id,unlock,camp,position,quality,next_unlock\n"
                                              "int,char,int,int,int,int\n"
                                              "1100,20002#500;20003#40;20002#800,1,4,0,1000\n"}});
  const SoldierStrongInfo& unit = *tables->strong.GetSoldierStrongInfo(1100);
  EXPECT_EQ(unit.GetUnlockPrice(UnlockPayType::Gold), (ItemAmount{ItemID::Gold, 800}));
  EXPECT_EQ(unit.GetUnlockPrice(UnlockPayType::Diamond), (ItemAmount{ItemID::Diamond, 40}));
  EXPECT_FALSE(unit.GetUnlockPrice(UnlockPayType::WarGold));
  // The later gold price takes over the place of the first, so gold still comes before diamonds.
  EXPECT_THAT(unit.unlock,
              ElementsAre(ItemAmount{ItemID::Gold, 800}, ItemAmount{ItemID::Diamond, 40}));
}

TEST(GameTables, TheTutorialStageIsTheLastAchievementReached) {
  FakePlayer player;
  EXPECT_EQ(AchievementInfoManager::GetGuideStatus(player), 0);
  player.has = {139, 141};
  // Counting the reached ids would give 2; the highest one decides, despite the gap at 140.
  EXPECT_EQ(AchievementInfoManager::GetGuideStatus(player), 3);
}

TEST(GameTables, StarsPlaceAPlayerWithinARank) {
  const auto tables =
      GameTables::FromTexts({{"rank.csv", "id,star\nint,int\n1,0\n2,5\n3,10\n4,20\n"}});
  const auto standing = [&tables](int stars) {
    const RankStanding found = tables->commanders.GetRankInfoByStar(stars);
    return std::tuple(found.rank->id, found.within, found.between, found.top);
  };
  // Rank 1 starts at 0 stars and rank 2 at 5, so 3 stars stand 3 into the rank with 4 as its last
  // step.
  EXPECT_EQ(standing(3), std::tuple(1, 3, 4, false));
  EXPECT_EQ(standing(12), std::tuple(3, 2, 9, false));
  EXPECT_EQ(standing(25), std::tuple(4, 0, 0, true));
  // An empty table has no rank to point to, so callers must test for null; the helper above would
  // dereference it.
  EXPECT_EQ(GameTables::FromTexts({})->commanders.GetRankInfoByStar(1).rank, nullptr);
}

TEST(GameTables, ARandomNameEndsWhenNoPartFits) {
  const auto tables =
      GameTables::FromTexts({{"name_1.csv", "name,length\nchar,int\nAAAAA,5\n"},
                             {"name_2.csv", "name,length\nchar,int\nbbb,3\ncc,2\n"}});
  const auto drawFirst = [](int /*count*/) { return 1; };
  // After the five letters, 2 of 7 remain: bbb is too long, so the first part that fits is cc. The
  // fixed draw would repeat forever if misfits were simply drawn again.
  EXPECT_EQ(tables->commanders.GetRandomName(drawFirst, 7), "AAAAAcc");
  EXPECT_EQ(tables->commanders.GetRandomName(drawFirst, 6), "AAAAA");
}

}  // namespace
}  // namespace qz
