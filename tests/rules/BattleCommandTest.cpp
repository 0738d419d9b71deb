/*
 * Checks both directions between a wire action (seat, type number, list of ints) and a typed
 * command. Action() builds the wire form, ParserAction gives a command or nothing, and MakeAction
 * turns a command back. The cases fix which position feeds which field and how few values a type
 * accepts.
 */
#include "rules/BattleCommand.h"

#include <gmock/gmock.h>

#include "protocol/pb/BattleProto.pb.h"

namespace qz {
namespace {

war::ActionProto Action(CommandType type, const std::vector<int>& values, int uid = 3) {
  war::ActionProto action;
  action.set_uid(uid);
  action.set_type(ToInt(type));
  action.mutable_data()->Add(values.begin(), values.end());
  return action;
}

TEST(BattleCommand, NamesItsValuesByPosition) {
  // AddUnit reads three values, so the trailing 99 is ignored; the first one is also what Power()
  // returns.
  const auto build = ParserAction(Action(CommandType::AddUnit, {120, 301, 7, 99}));
  EXPECT_EQ(build->playerId, 3);
  EXPECT_EQ(build->Power(), 120);
  EXPECT_THAT(std::get<command::AddUnit>(build->data), testing::FieldsAre(120, 301, 7));

  const auto upgrade = ParserAction(Action(CommandType::UpUnit, {80, 4, 1, 2}));
  EXPECT_EQ(std::get<command::UpUnit>(upgrade->data).branch, 2);

  const auto report = ParserAction(Action(CommandType::WaveEnd, {6, 30, 0, 812, 15}));
  EXPECT_EQ(std::get<command::WaveEnd>(report->data).uniq, 15);
  // The leading 6 is no price here, so Power() stays 0.
  EXPECT_EQ(report->Power(), 0);
}

TEST(BattleCommand, EveryTypeSurvivesTheWireAndIsDroppedWithoutItsValues) {
  struct Case {
    CommandType type;
    std::vector<int> values;
    // Defaults to the full count and must stay declared after values, which it reads. WaveEnd and
    // KillMonster set it lower: they still parse with 2 and 1 of their five values.
    size_t needed = values.size();
  };
  using enum CommandType;
  const Case cases[] = {{Yield, {}},
                        {AddUnit, {1, 2, 3}},
                        {Cure, {}},
                        {BuyMonster, {1}},
                        {BuyFarmer, {}},
                        {UpTech, {}},
                        {UpUnit, {1, 2, 3, 4}},
                        {SellUnit, {1}},
                        {HeroBuild, {1}},
                        {AddHero, {1, 2}},
                        {UpHero, {1}},
                        {UpKing, {10}},
                        {RefreshUnit, {1}},
                        {WaveEnd, {1, 2, 0, 4, 5}, 2},
                        {KillMonster, {1, 2, 0, 4, 5}, 1},
                        {Chat, {1, 4}},
                        {AskYield, {1}},
                        {CommandType{40}, {}}};
  for (auto [type, values, needed] : cases) {
    const war::ActionProto action = Action(type, values);
    EXPECT_EQ(MakeAction(ParserAction(action).value()).DebugString(), action.DebugString());
    // With nothing to drop, needed - 1 would wrap around as an unsigned number.
    if (needed == 0) continue;
    values.resize(needed - 1);
    EXPECT_FALSE(ParserAction(Action(type, values))) << ToInt(type);
  }
}

TEST(BattleCommand, CarriesATypedLine) {
  const war::ActionProto action = MakeAction({1, command::Chat{ChatType::Phrase, 0, "你好"}});
  EXPECT_EQ(std::get<command::Chat>(ParserAction(action)->data).text, "你好");
}

TEST(BattleCommand, NeedsASeat) {
  // Seats 0 and 5 are refused, while 1 and 3 parse in the tests above.
  EXPECT_FALSE(ParserAction(Action(CommandType::Yield, {}, 0)));
  EXPECT_FALSE(ParserAction(Action(CommandType::Yield, {}, 5)));
}

}  // namespace
}  // namespace qz
