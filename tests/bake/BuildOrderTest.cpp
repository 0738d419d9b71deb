/*
 * Reads short opponent scripts against the catalogue of the source tree's content folder and
 * checks the actions they turn into, or the complaint they raise. The ids, costs and wave limits
 * expected here come from that content, so a change to it can break these tests without any change
 * to the reader.
 */
#include <gmock/gmock.h>

#include "bake/ai/BuildOrder.h"
#include "bake/core/BakeError.h"
#include "support/Folders.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BuildOrderTest : public testing::Test {
 protected:
  // The name given here is only a label for messages; nothing is read from a file called
  // rival.txt.
  Opponent Read(std::string_view text) const {
    return ReadBuildOrder(catalogue_, text, "rival.txt");
  }

  const Catalogue catalogue_{test::SourceFolder() / "content"};
};

// Each action as its type followed by its values.
std::vector<std::vector<int>> Actions(const war::AIOperationProto& wave) {
  std::vector<std::vector<int>> actions;
  int lastTurn = -1;
  for (const war::ActionProto& action : wave.actionproto()) {
    // Turn ids must rise strictly within a wave. exchange stores the current id and hands back the
    // one before, and the start at -1 lets the first be 0.
    EXPECT_GT(action.turnid(), std::exchange(lastTurn, action.turnid()));
    actions.push_back({action.type()});
    actions.back().insert(actions.back().end(), action.data().begin(), action.data().end());
  }
  return actions;
}

// Matches one row made by Actions: the type first, then exactly these values, so an extra value
// fails too.
auto Action(qz::CommandType type, auto... values) {
  return ElementsAre(qz::ToInt(type), values...);
}

TEST_F(BuildOrderTest, StepsBecomeTheActionsOfTheirWaves) {
  using enum qz::CommandType;
  const Opponent rival = Read(R"(
      # A knight and his lord.
      unit level: 7
      hero: Aiden of the Dawn star 2
      skills: Thunder God
      wave 1: Royal Lancer at 3, send Skeleton x2
      wave 3: hero at 8, hero level, king attack)");

  const auto& waves = rival.actions().aioperationproto();
  ASSERT_EQ(waves.size(), 3);
  // The lancer takes two actions, placing unit 1008 on tile 3 and raising the unit on that tile;
  // x2 becomes two separate purchases.
  EXPECT_THAT(Actions(waves[0]), ElementsAre(Action(AddUnit, 1008, 3), Action(UpUnit, 3, 2),
                                             Action(BuyMonster, 6001), Action(BuyMonster, 6001)));
  // The script skips wave 2, yet it keeps an empty entry, so that wave 3 stays at index 2.
  EXPECT_TRUE(waves[1].actionproto().empty());
  EXPECT_THAT(Actions(waves[2]),
              ElementsAre(Action(HeroBuild, 8), Action(AddHero, 110), Action(UpHero),
                          Action(UpKing, qz::ToInt(qz::Property::Atk))));

  const war::BattleArenaProto& player = rival.player();
  EXPECT_EQ(player.roleproto(0).level(), 7);
  // active_skill counts from one, hence the step down to an index.
  const war::SkillProto& active = player.skillproto(player.heroproto(0).active_skill() - 1);
  EXPECT_EQ(active.skill_id(), 2010);
  EXPECT_EQ(active.star(), 2);
}

TEST_F(BuildOrderTest, WhatNoPlayerCouldDoIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nwave 1: Paladin at 1", "rival.txt:2: 'Paladin at 1': costs"},
      {"wave 1: send Necromancer", "wood"},
      {"wave 1: farmer", "power"},
      {"wave 9: send Rock Golem", "not on sale yet"},
      {"wave 25: send Skeleton x14", "cool-down"},
      {"wave 1: Squire at 1, Ranger at 1", "Squire stands there"},
      {"wave 1: Squire at 31", "no such tile"},
      {"wave 1: Squid at 1", "no unit is called 'Squid'"},
      {"wave 2: hero level", "no hero"},
      {"wave 2:\nwave 1:", "waves must rise"},
      {"tide 1: farmer", "not a heading"},
  };
  for (const auto& [text, complaint] : cases) {
    // The init-capture copies the pointer, as a structured binding could not be captured by plain
    // name before C++20.
    const auto read = [this, text = text] { Read(text); };
    EXPECT_THAT(read, ThrowsMessage<BakeError>(HasSubstr(complaint))) << text;
  }
}

}  // namespace
}  // namespace bake
