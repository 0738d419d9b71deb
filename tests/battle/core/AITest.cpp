/*
 * Checks which file an opponent's stars and room lead to, and which of its planned actions the
 * manager really sends as the turns go by.
 */
#include <gtest/gtest.h>

#include "battle/ai/AIFile.h"
#include "battle/ai/AIManager.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using enum qz::CommandType;
using namespace test::row;

// Stars 14 and 15 lie on either side of a limit between two groups of files.
TEST(AI, FileGoesByStarsAndRoom) {
  EXPECT_EQ(GetAIFileName(14, 12), "AI/qingtong3.ai");
  EXPECT_EQ(GetAIFileName(15, 12), "AI/baiyin2.ai");
  EXPECT_EQ(GetAIFileName(100, -1), "AI/zuanshi10.ai");
}

TEST(AI, SendsEachWavesActionsCountingFromItsFirstTurn) {
  test::Arena arena({.room = {.selfWorld = qz::WorldType::Left, .playerId = 1}});
  AIManager ai(arena.battle(), {{{.type = BuyFarmer, .turnID = 0}},
                                {{.type = BuyFarmer, .turnID = 0},
                                 {.type = AddUnit, .turnID = 0, .id = kRecruit, .pos = 2},
                                 {.type = AddUnit, .turnID = 1, .id = 9999, .pos = 3},
                                 {.type = UpUnit, .turnID = 2, .pos = 4, .branch = 1}}});
  ai.OnCommandFiled({2, qz::command::BuyFarmer{}}, 5);
  // The second wave begins with turn 10, so its actions for turns 0, 1 and 2 fall due at turns 10,
  // 11 and 12.
  for (int turn = 1; turn < 20; ++turn) ai.Update(turn < 10 ? 1 : 2, turn);

  // The first was sent before re-entering, the second is replaced, and the last two cannot be.
  const auto sent = arena.recorder.SentCommands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].playerId, 2);
  // The plan names no price; the manager fills in the recruit's.
  EXPECT_EQ(std::get<qz::command::AddUnit>(sent[0].data).coin, 100);
}

}  // namespace
}  // namespace battle
