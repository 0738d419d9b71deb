// The referee on short logs of the shipped content: what a fair game may send, and what not.
#include <gmock/gmock.h>

#include "battle/judge/Referee.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/GameTables.h"
#include "support/battle/Match.h"
#include "support/battle/ShippedContent.h"

namespace battle {
namespace {

using namespace qz::command;
using testing::HasSubstr;

// Player 1's commands, by the turn in which they run.
using Log = std::map<int, std::vector<qz::BattleCommand::Data>>;

class Referee : public testing::Test {
 protected:
  Referee() {
    const LoadingParams params = test::MakeMatch(qz::RoomType::Single, 2);
    match.set_room_id(params.roomId);
    match.set_type(qz::ToInt(qz::RoomType::Single));
    for (const auto& player : params.vPlayerData) *match.add_arenaprotos() = player;
    unit = match.arenaprotos(0).roleproto(0).role_id();
    cost = tables().actors.GetSoldierInfo(unit)->cost;
  }

  static const qz::GameTables& tables() { return test::ShippedContent().tables(); }

  static qz::Constants Rules() { return tables().common.GetConstants(); }

  Ruling Judge(const Log& log, int lastTurn, const qz::Constants& rules = Rules()) const {
    war::ReconnectedResponse turns;
    turns.set_id(lastTurn);
    for (const auto& [turn, commands] : log) {
      war::BattleResponse& played = *turns.add_battleresponse();
      played.set_id(turn);
      for (const auto& command : commands) *played.add_actionproto() = qz::MakeAction({1, command});
    }
    return JudgeRecording(test::ShippedContent(), rules, match, turns, lastTurn);
  }

  // What the referee says of the first foul, or "" for none.
  std::string FirstFoul(const Log& log) const {
    const Ruling ruling = Judge(log, log.rbegin()->first);
    EXPECT_EQ(ruling.error, "");
    return ruling.fouls.empty() ? "" : ruling.fouls.front().what;
  }

  war::MatchSuccessResponse match;
  int unit = 0;
  int cost = 0;
};

TEST_F(Referee, JudgesEachCommandAsAFairGameWouldHaveSentIt) {
  // Long enough after the last turn of another state that no game can still be showing it.
  constexpr int kLater = FairPlay::kViewTurns + 10;
  const int kFirstWave =
      static_cast<int>(tables().common.GetConstants().INIT_PREPARE_TIME / qz::TurnLength);
  const int coins = tables().common.GetConstants().INIT_COIN;
  const int affordable = coins / cost;
  const int notOwned = tables().actors.GetSoldierInfos().rbegin()->first;
  std::vector<qz::BattleCommand::Data> spree;
  for (int tile = 1; tile <= affordable + 1; ++tile) spree.push_back(AddUnit{cost, unit, tile});

  const struct {
    const char* what;
    Log log;
    std::string foul;
  } cases[] = {
      {"a turn whose units each fit the purse", {{1, spree}}, ""},
      {"the same units a turn apart, once the game has seen its purse empty",
       {{1, {spree.begin(), spree.end() - 1}}, {kLater, {spree.back()}}},
       "cannot pay"},
      {"a unit bought for nothing", {{1, {AddUnit{0, unit, 1}}}}, "pays 0 for a unit that costs"},
      {"another's unit", {{1, {AddUnit{cost, notOwned, 1}}}}, "which is not theirs"},
      {"a tile of nobody's", {{1, {AddUnit{cost, unit, 999}}}}, "tile 999, which is not theirs"},
      {"a tile taken long since",
       {{1, {AddUnit{cost, unit, 1}}}, {kLater, {AddUnit{cost, unit, 1}}}},
       "tile 1, which is taken"},
      {"an upgrade that the unit does not have", {{1, {UpUnit{0, 1, 1, 1}}}}, "which it has not"},
      {"a unit built once the wave has begun",
       {{kFirstWave + kLater, {AddUnit{cost, unit, 1}}}},
       "after the preparation"},
      {"kills that nobody made", {{2, {KillMonster{10, 1, 0, 1}}}}, "reports 10 coins of kills"},
      {"a wave that has not ended", {{2, {WaveEnd{2, 50, 0, 1}}}}, "end of wave 1, where 0"},
      {"a surrender", {{2, {Yield{}}}}, ""},
  };
  for (const auto& [what, log, foul] : cases) {
    SCOPED_TRACE(what);
    if (foul.empty()) {
      EXPECT_EQ(FirstFoul(log), "");
    } else {
      EXPECT_THAT(FirstFoul(log), HasSubstr(foul));
    }
  }
}

TEST_F(Referee, FindsTheFallenKingAndSaysWhoFouledWhenAndWithWhat) {
  const Ruling ruling = Judge({{3, {AddUnit{1, unit, 2}}}, {4, {Yield{}}}}, 10);
  EXPECT_EQ(ruling.loser, qz::WorldType::Left);
  EXPECT_LE(ruling.turns, 10);
  ASSERT_EQ(ruling.fouls.size(), 1u);
  EXPECT_EQ(ruling.fouls[0].playerId, 1);
  EXPECT_EQ(ruling.fouls[0].turn, 3);
  EXPECT_EQ(ruling.fouls[0].command, fmt::format("command 1 [1,{},2]", unit));
  EXPECT_TRUE(ruling.HasFouled(1));
  EXPECT_FALSE(ruling.HasFouled(2));

  EXPECT_EQ(Judge({}, 40).loser, std::nullopt) << "no King falls in the first ten seconds";
}

TEST_F(Referee, KeepsTheKingWithinHisTopLevel) {
  qz::Constants rules = Rules();
  rules.KING_MAX_LEVEL = 1;
  rules.INIT_WOOD = 100'000;
  const auto attack = UpKing{qz::Property::Atk};
  const auto foulOf = [&](const Log& log) {
    const Ruling ruling = Judge(log, log.rbegin()->first, rules);
    return ruling.fouls.empty() ? "" : ruling.fouls.front().what;
  };
  EXPECT_EQ(foulOf({{1, {attack, attack}}, {2, {UpKing{qz::Property::HP}}}}), "")
      << "a game that has not yet seen its first upgrade may send a second";
  EXPECT_EQ(foulOf({{1, {attack}}, {FairPlay::kViewTurns + 10, {attack}}}),
            "raises the King beyond his top level");
}

// The person's game sends the mirror's commands as well, unjudged, but never what only a person
// sends; a foul of that seat is the person's.
TEST_F(Referee, CallsWhatOnlyAPersonSendsForTheComputersSeatThePersonsFoul) {
  match.set_type(qz::ToInt(qz::RoomType::Mirror));
  const auto fouls = [&](const qz::BattleCommand::Data& command) {
    war::ReconnectedResponse turns;
    turns.set_id(4);
    war::BattleResponse& played = *turns.add_battleresponse();
    played.set_id(2);
    *played.add_actionproto() = qz::MakeAction({qz::RIGHT_SIDE_PLAYER_ID, command});
    return JudgeRecording(test::ShippedContent(), Rules(), match, turns, 4).fouls;
  };
  EXPECT_THAT(fouls(AddUnit{0, unit, 1}), testing::IsEmpty()) << "a copy is not judged";
  for (const qz::BattleCommand::Data& command :
       {qz::BattleCommand::Data{Yield{}}, {AskYield{true}}, {Chat{}}}) {
    const std::vector<Foul> found = fouls(command);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].playerId, 1);
    EXPECT_THAT(found[0].what, HasSubstr("only a person sends"));
  }
}

TEST_F(Referee, CannotPlayALogThatIsCutShort) {
  war::ReconnectedResponse turns;
  turns.set_id(5);
  const Content& content = test::ShippedContent();
  EXPECT_THAT(
      JudgeRecording(content, content.tables().common.GetConstants(), match, turns, 8).error,
      HasSubstr("end at 5"));
}

}  // namespace
}  // namespace battle
