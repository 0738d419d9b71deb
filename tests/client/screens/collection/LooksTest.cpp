// Every screen of the collection, at every shape of screen.
#include "client/screens/collection/CollectionTest.h"
#include "server/player/Player.h"

namespace client {
namespace {

// Runs each test once for every shape in test::kScreenShapes. The constructor hands the shape to
// the base fixture and Look ends each picture's name with the shape's name, so the pictures of two
// shapes do not overwrite one another.
class Looks : public CollectionTest, public testing::WithParamInterface<test::ScreenShape> {
 protected:
  Looks() : CollectionTest(GetParam()) {}

  void Look(std::string_view name, double seconds = 0) {
    game.Look(fmt::format("collection-{}-{}", name, GetParam().name), seconds);
  }
  // Half a second passes after the close, so that the next tap meets the module below and not the
  // one that is leaving.
  void Back() {
    g_MC->CloseTopModule();
    game.Advance(0.5);
  }
};

TEST_P(Looks, HeroesAndSkills) {
  Hold({{kGold, 5200}, {30110, 24}, {30100, 8}, {32010, 12}, {32018, 3}, {32021, 9}});
  world.server.GrantHero(game.account, kFirstHero, 2);
  world.server.GrantHero(game.account, 120, 3);
  world.server.GrantSkill(game.account, 2010);
  world.server.GrantSkill(game.account, 2025, 3);
  game.Join();
  Open(screen::Strengthen{});
  Look("hub");
  Tap("Button_hero");
  Look("hero");
  Tap("Button_active");
  Tap("Button_equip");
  Look("slot");
  Back();
  Tap("Button_up_3");
  Look("hero-star");
  Tap("Button_evo");
  Look("evolution", 2);
  game.Advance(3);
  Tap("Hero_100");
  Look("hero-locked");
  Tap("Button_up_3");
  Look("hero-unlock");
  Tap("Button_confirm");
  Look("showcase", 3);

  Back();
  Back();
  Tap("Button_skill");
  Tap("Tab_3");
  Look("skills");
  Tap("Button_up");
  Look("skill-star");
  Back();
  Tap("Skill_2018");
  Tap("Button_up");
  Look("skill-unlock");
}

TEST_P(Looks, UnitsAndProfile) {
  world.server.SetStars(game.account, 38);
  world.server.GrantUnit(game.account, 1003, 7);
  world.server.Edit(game.account, [](server::Player& player) {
    player.TrainUnit(1003, 120);
    // mutable_units reaches only entries that exist, so the record must hold at least five units
    // by now. They get the counts 1 to 5 in record order: index 0 gets 1, index 4 gets 5.
    for (int index = 0; index < 5; ++index) player.record.mutable_units(index)->set_num(index + 1);
  });
  game.Join();
  g_User->RequestBattleData(game.account.number);
  Open(screen::Unit{.id = 1003});
  Look("units");
  Tap("Button_details");
  Look("unit-levels");
  Back();
  Tap("Race_2");
  Look("units-locked");
  Tap("Button_lock");
  Look("unit-unlock");
  Back();
  Back();

  Open(screen::RoleDetails{});
  Look("profile");
  Tap("head_image");
  Look("portraits");
  Back();
  Tap("Tab_2");
  Look("history-empty");
  Tap("Tab_3");
  Look("achievements");
  Tap("Button_skins");
  Tap("Skin_50003");
  Look("skins");
}

// PrintToStringParamName builds each test's suffix from the printed form of its shape, so a
// failure names the shape it happened on.
INSTANTIATE_TEST_SUITE_P(Shapes, Looks, testing::ValuesIn(test::kScreenShapes),
                         testing::PrintToStringParamName());

class EveryEntry : public CollectionTest {};

// Where a node's box lies in another node's space.
Rect BoxIn(const Node& space, const Node& node) {
  // Two opposite corners go through world space, which takes in the scale and offset of every node
  // between the two. Two corners describe the box only while neither node is turned against the
  // other.
  return Rect::Between(space.ToLocal(node.ToWorld({})),
                       space.ToLocal(node.ToWorld(node.GetSize().At({1, 1}))));
}

TEST_F(EveryEntry, TabsAre210By100) {
  game.Join();
  // Tabs are numbered from 1, so a count of 3 checks Tab_1, Tab_2 and Tab_3; a failure prints the
  // tab's number.
  const auto expectTabs = [this](int count) {
    for (int tab = 1; tab <= count; ++tab) {
      EXPECT_EQ(game.Find(fmt::format("Tab_{}", tab)).GetSize(), (Size{210, 100})) << tab;
    }
  };
  Open(screen::SkillLib{});
  expectTabs(3);
  // The next screen names its tabs Tab_1 and up as well, so this one has to go before they are
  // looked up.
  g_MC->CloseTopModule();
  Open(screen::MapSkinLayer{});
  expectTabs(2);
  g_MC->CloseTopModule();

  // The profile's column stands from 250 to 550, and the map-skin entry under it from 150.
  Open(screen::RoleDetails{});
  expectTabs(3);
  // Measured in the panel's own space, so the screen's shape does not matter. Three tabs of 100
  // fill 550 down to 250 without a gap, and the entry of 100 follows down to 150.
  const Node& content = game.Find("Panel_content");
  const Rect first = BoxIn(content, game.Find("Tab_1"));
  const Rect skins = BoxIn(content, game.Find("Button_skins"));
  EXPECT_NEAR(first.Top(), 550, 1e-6);
  EXPECT_NEAR(BoxIn(content, game.Find("Tab_3")).Bottom(), 250, 1e-6);
  EXPECT_NEAR(skins.Bottom(), 150, 1e-6);
  EXPECT_NEAR(skins.Top(), 250, 1e-6);
  EXPECT_NEAR(skins.Left(), first.Left(), 1e-6);
  EXPECT_NEAR(skins.size.width, 210, 1e-6);
}

TEST_F(EveryEntry, FitsItsPanel) {
  const auto expectFit = [this](int id) {
    EXPECT_THAT(game.GetClippedTexts(), testing::IsEmpty()) << id;
  };
  game.Join();
  Open(screen::SkillLib{});
  for (const auto& [id, skill] : qz::Tables().skills.GetHeroSkillInfo()) {
    // The type of a skill is the number of its tab, which must be chosen before the skill can be
    // tapped.
    Tap(fmt::format("Tab_{}", qz::ToInt(skill.type)), 0);
    Tap(fmt::format("Skill_{}", id), 0.5);
    expectFit(id);
  }
  g_MC->CloseTopModule();

  Open(screen::Unit{});
  for (const auto& [id, unit] : qz::Tables().strong.GetSoldierStrongInfos()) {
    // A unit is reached by two taps, its camp as the race and its position as the slot.
    Tap(fmt::format("Race_{}", unit.camp), 0);
    Tap(fmt::format("Button_{}", unit.position), 0.1);
    expectFit(id);
  }
}

}  // namespace

}  // namespace client
