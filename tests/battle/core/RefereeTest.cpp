// The referee on short logs of the shipped content: what a fair game may send, and what not.
#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "battle/judge/Referee.h"
#include "battle/setup/LoadBattle.h"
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
// Commands of any seat, by the turn in which they run.
using SeatLog = std::map<int, std::vector<qz::BattleCommand>>;

// Nothing when a case expects no foul, or else a foul that says so.
void ExpectSaid(const std::string& said, const std::string& foul) {
  // An empty text is part of every string, so HasSubstr alone would let a case that expects no
  // foul pass with any.
  if (foul.empty()) {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_THAT(said, HasSubstr(foul));
  }
}

// Holds one match of two players, which the tests judge again and again with different logs. A log
// is turned into the protocol's own messages before it is judged, so the commands go through the
// same encoding as recorded ones.
class Referee : public testing::Test {
 protected:
  Referee() {
    const LoadingParams params = test::MakeMatch(qz::RoomType::Single, 2);
    match.set_room_id(params.roomId);
    match.set_type(qz::ToInt(qz::RoomType::Single));
    for (const auto& player : params.vPlayerData) *match.add_arenaprotos() = player;
    // The first unit that player 1 brings is one they surely own, and its listed price is what a
    // fair purchase must name. Both are read after the players have been copied into the match.
    unit = match.arenaprotos(0).roleproto(0).role_id();
    cost = tables().actors.GetSoldierInfo(unit)->cost;
  }

  static const qz::GameTables& tables() { return test::ShippedContent().tables(); }

  // Returned by value, so that a test can change a rule without touching the content that all
  // tests share.
  static qz::Constants Rules() { return tables().common.GetConstants(); }

  // Puts player 1's number on each command and leaves the rest to JudgeSeats.
  Ruling Judge(const Log& log, int lastTurn, const qz::Constants& rules = Rules()) const {
    SeatLog seats;
    for (const auto& [turn, commands] : log) {
      for (const auto& command : commands) seats[turn].push_back({1, command});
    }
    return JudgeSeats(seats, lastTurn, rules);
  }

  // Only turns with commands are listed, in rising order because the log is a map. The id set to
  // `lastTurn` tells how far the recording reaches, so turns without commands need no entry.
  Ruling JudgeSeats(const SeatLog& log, int lastTurn, const qz::Constants& rules = Rules(),
                    AwaySpans away = {}) const {
    war::ReconnectedResponse turns;
    turns.set_id(lastTurn);
    for (const auto& [turn, commands] : log) {
      war::BattleResponse& played = *turns.add_battleresponse();
      played.set_id(turn);
      for (const auto& command : commands) *played.add_actionproto() = qz::MakeAction(command);
    }
    return JudgeRecording(test::ShippedContent(), rules, match, turns, lastTurn, away);
  }

  // What the referee says of the first foul, or "" for none.
  std::string FirstFoul(const Log& log) const {
    // The log must not be empty, as its last turn is where the judging ends. The check of `error`
    // keeps a recording that could not be played from passing for a fair one.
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
  // The number of whole turns that the first preparation lasts; the cast drops a part of a turn.
  const int kFirstWave =
      static_cast<int>(tables().common.GetConstants().INIT_PREPARE_TIME / qz::TurnLength);
  const int coins = tables().common.GetConstants().INIT_COIN;
  const int affordable = coins / cost;
  // The highest id in the soldier table. The case below needs it to be a unit that player 1 has
  // not brought.
  const int notOwned = tables().actors.GetSoldierInfos().rbegin()->first;
  std::vector<qz::BattleCommand::Data> spree;
  // One unit more than the purse can pay, each on a tile of its own, so that money is the one
  // thing that can be wrong. With 400 coins and a price of 100, say, that makes five units.
  for (int tile = 1; tile <= affordable + 1; ++tile) spree.push_back(AddUnit{cost, unit, tile});

  // A command is judged by what the sender's game may still have been showing. The whole spree in
  // one turn is therefore fair, since each unit alone fits the purse, while its last unit sent at
  // `kLater` is a foul, as by then the game has seen the purse empty. Cases that need an earlier
  // command to be known use the same gap.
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
    ExpectSaid(FirstFoul(log), foul);
  }
}

TEST_F(Referee, FindsTheFallenKingAndSaysWhoFouledWhenAndWithWhat) {
  // The foul in turn 3 is a price of 1, and the surrender in turn 4 brings down player 1's King,
  // who stands on the left.
  const Ruling ruling = Judge({{3, {AddUnit{1, unit, 2}}}, {4, {Yield{}}}}, 10);
  EXPECT_EQ(ruling.loser, qz::WorldType::Left);
  EXPECT_LE(ruling.turns, 10);
  ASSERT_EQ(ruling.fouls.size(), 1u);
  EXPECT_EQ(ruling.fouls[0].playerId, 1);
  EXPECT_EQ(ruling.fouls[0].turn, 3);
  // The brackets hold the fields of AddUnit in their order: the price 1, the unit and tile 2.
  EXPECT_EQ(ruling.fouls[0].command, fmt::format("command 1 [1,{},2]", unit));
  EXPECT_TRUE(ruling.HasFouled(1));
  EXPECT_FALSE(ruling.HasFouled(2));

  // Forty turns of a quarter of a second each.
  EXPECT_EQ(Judge({}, 40).loser, std::nullopt) << "no King falls in the first ten seconds";
}

TEST_F(Referee, KeepsTheKingWithinHisTopLevel) {
  qz::Constants rules = Rules();
  rules.KING_MAX_LEVEL = 1;
  // Plenty of wood, so that no upgrade fails for its price and the level alone decides.
  rules.INIT_WOOD = 100'000;
  const auto attack = UpKing{qz::Property::Atk};
  const auto foulOf = [&](const Log& log) {
    const Ruling ruling = Judge(log, log.rbegin()->first, rules);
    return ruling.fouls.empty() ? "" : ruling.fouls.front().what;
  };
  EXPECT_EQ(foulOf({{1, {attack, attack}}, {2, {UpKing{qz::Property::HP}}}}), "")
      << "a game that has not yet seen its first upgrade may send a second";
  // The same second upgrade, sent once the first must have been seen, is a foul.
  EXPECT_EQ(foulOf({{1, {attack}}, {FairPlay::kViewTurns + 10, {attack}}}),
            "raises the King beyond his top level");
}

// Each player's wood grows with that player's own farmers: the result tables read it by seat.
TEST_F(Referee, CountsEachPlayersWoodFromItsOwnFarmers) {
  qz::Constants rules = Rules();
  rules.FARMER_POWER = 0;
  // The baseline: nobody sends anything, so both seats earn with the farmers they start with.
  const Ruling even = Judge({}, 160, rules);
  EXPECT_GT(even.WoodEarned(1), rules.INIT_WOOD) << "the first farmer cuts wood from the start";
  EXPECT_EQ(even.WoodEarned(1), even.WoodEarned(2)) << "the same farmers earn the same wood";

  const Ruling ruling = Judge({{1, {BuyFarmer{}}}}, 160, rules);
  EXPECT_EQ(ruling.WoodEarned(2), even.WoodEarned(2));
  // WoodEarned includes the wood a player starts with, so that is taken off before the gains are
  // compared. If seat 2 gained 30, seat 1 may have gained 58 to 62; the margin of 2 allows for the
  // second farmer starting a little later.
  const int bought = ruling.WoodEarned(1) - rules.INIT_WOOD;
  EXPECT_NEAR(bought, 2 * (even.WoodEarned(2) - rules.INIT_WOOD), 2)
      << "two farmers, twice the wood";
}

// An altar stands where no altar and no hero of the player's do: each altar takes a hero.
TEST_F(Referee, KeepsOneAltarOrHeroToAPlayer) {
  qz::Constants rules = Rules();
  // Enough coins that neither the hero nor the altars can fail for want of money.
  rules.INIT_COIN = 100'000;
  rules.ADD_HERO_POWER = 0;
  const auto params = MakeReplayParams(test::ShippedContent(), match, {});
  ASSERT_TRUE(params);
  // This battle is loaded only to read what the hero costs player 1, since the command has to name
  // the price.
  const LoadedBattle loaded = LoadBattle(test::ShippedContent(), rules, *params, std::nullopt);
  ASSERT_TRUE(loaded.battle);
  const int hero = match.arenaprotos(0).heroproto(0).hid();
  const auto call = AddHero{loaded.battle->players.GetHeroData(1, hero)->info.cost, hero};
  constexpr int kLater = FairPlay::kViewTurns + 10;
  const auto foulOf = [&](const Log& log) {
    const Ruling ruling = Judge(log, log.rbegin()->first + 1, rules);
    EXPECT_EQ(ruling.error, "");
    return ruling.fouls.empty() ? "" : ruling.fouls.front().what;
  };
  EXPECT_EQ(foulOf(Log{{1, {HeroBuild{1}}}, {2, {call}}}), "");
  // Unlike the purse or the King's level, this gets no allowance for a late view: two altars in
  // one turn are already a foul.
  EXPECT_EQ(foulOf(Log{{1, {HeroBuild{1}, HeroBuild{2}}}}),
            "builds a second altar or one beside its hero")
      << "the altar's button hides as soon as it is used";
  EXPECT_EQ(foulOf(Log{{1, {HeroBuild{1}}}, {kLater, {HeroBuild{2}}}}),
            "builds a second altar or one beside its hero");
  // The hero has taken the altar's place by now and blocks a second altar just as the altar did.
  EXPECT_EQ(
      foulOf(Log{{1, {HeroBuild{1}}}, {2, {call}}, {kLater, {HeroBuild{2}}}, {kLater + 1, {call}}}),
      "builds a second altar or one beside its hero");
  // SellUnit names the tile, here the one where the hero was called, and the sale makes room for a
  // new altar.
  EXPECT_EQ(
      foulOf(Log{{1, {HeroBuild{1}}}, {2, {call}}, {3, {SellUnit{1}}}, {kLater, {HeroBuild{2}}}}),
      "")
      << "a sold hero gives the altar's button back";
}

// The person's game sends the commands of the opponent's seat too.
class AgainstTheComputer : public Referee {
 protected:
  // Changes the type of the fixture's match, which stays changed for the rest of the test; each
  // call therefore names its own room.
  Ruling JudgeIn(qz::RoomType type, const SeatLog& log, int lastTurn, AwaySpans away = {}) {
    match.set_type(qz::ToInt(type));
    return JudgeSeats(log, lastTurn, Rules(), away);
  }

  // The first wave of the computer's action file, and the turn in which its game makes each.
  std::vector<std::pair<int, qz::BattleCommand>> FirstWave() {
    // The room type has to be set before the parameters are made, because they are built from the
    // match; the script comes back through the last argument.
    match.set_type(qz::ToInt(qz::RoomType::AI));
    AIScript script;
    EXPECT_TRUE(MakeReplayParams(test::ShippedContent(), match, {}, &script));
    std::vector<std::pair<int, qz::BattleCommand>> made;
    // Turns in the action file count from the start of the wave's preparation: an action with
    // turnID 4 is made in turn 5. The price is looked up in the soldier table.
    for (const AIAction& action : script.at(0)) {
      EXPECT_EQ(action.type, qz::CommandType::AddUnit) << "the first wave only builds";
      const int price = tables().actors.GetSoldierInfo(action.id)->cost;
      // The first turn starts the first wave's preparation.
      made.push_back(
          {1 + action.turnID, {qz::RIGHT_SIDE_PLAYER_ID, AddUnit{price, action.id, action.pos}}});
    }
    return made;
  }

  // Joins every foul, not just the first, so an empty result means that there was none. Each must
  // be charged to player 1, whose game sends the commands of the computer's seat as well.
  static std::string Fouls(const Ruling& ruling) {
    EXPECT_EQ(ruling.error, "");
    std::vector<std::string> said;
    for (const Foul& foul : ruling.fouls) {
      EXPECT_EQ(foul.playerId, 1) << "the person's game sent it";
      said.push_back(foul.what);
    }
    return fmt::format("{}", fmt::join(said, "; "));
  }
};

TEST_F(AgainstTheComputer, EachCommandOfTheActionFileRunsForTheComputerOnTimeAndUnaltered) {
  const auto made = FirstWave();
  ASSERT_FALSE(made.empty());
  using Change = std::function<void(AddUnit&)>;
  // As a game sends them, `lag` turns after it made them; `change` alters the first.
  const auto sent = [&](int lag, const Change& change = {}) {
    SeatLog log;
    for (auto [turn, command] : made) {
      // The log is empty only before the first command goes in, so `change` reaches that one
      // alone. It alters a copy and leaves `made` as it was for the next case.
      if (change && log.empty()) change(std::get<AddUnit>(command.data));
      log[turn + lag].push_back(command);
    }
    return log;
  };
  // Adds a command to the computer's seat in turn 2, on top of those its action file asks for.
  const auto with = [](SeatLog log, const qz::BattleCommand::Data& extra) {
    log[2].push_back({qz::RIGHT_SIDE_PLAYER_ID, extra});
    return log;
  };
  // The second and fourth cases mark the limit: a lag of kViewTurns is still fair, and one turn
  // more counts as a command left out.
  const struct {
    const char* what;
    SeatLog log;
    std::string foul;
  } cases[] = {
      {"the file's commands, soon after they are made", sent(1), ""},
      {"the file's commands, as late as a game's view may lag", sent(FairPlay::kViewTurns), ""},
      {"a computer left idle", {}, "leaves out what the computer's action file has it send"},
      {"a computer that builds too late", sent(FairPlay::kViewTurns + 1), "leaves out"},
      {"a cheaper unit", sent(1, [](AddUnit& unit) { unit.coin = 0; }), "does not have it send"},
      {"another tile", sent(1, [](AddUnit& unit) { ++unit.pos; }), "does not have it send"},
      {"a farmer that the file has not", with(sent(1), BuyFarmer{}), "does not have it send"},
      {"kills that the computer has not made", with(sent(1), KillMonster{100, 1, 0, 1}),
       "reports 100 coins of kills"},
  };
  // The slowest case runs its last command kViewTurns + 1 turns after it was made, which leaves
  // one turn to spare. `made` has to be in order of turn, as its last entry stands for the latest.
  const int end = made.back().first + FairPlay::kViewTurns + 2;
  for (const auto& [what, log, foul] : cases) {
    SCOPED_TRACE(what);
    const std::string found = Fouls(JudgeIn(qz::RoomType::AI, log, end));
    ExpectSaid(found, foul);
  }
}

TEST_F(AgainstTheComputer, TheMirrorCopiesEachPlacementUpgradeAndSaleOfThePersonAndNothingElse) {
  const qz::BattleCommand own{1, AddUnit{cost, unit, 1}};
  // The copy carries the same data as the person's command and differs only in the seat.
  const qz::BattleCommand copy{qz::RIGHT_SIDE_PLAYER_ID, own.data};
  const qz::BattleCommand elsewhere{qz::RIGHT_SIDE_PLAYER_ID, AddUnit{cost, unit, 2}};
  const qz::BattleCommand sale{1, SellUnit{1}};
  const qz::BattleCommand saleCopy{qz::RIGHT_SIDE_PLAYER_ID, SellUnit{1}};
  // Several cases can bring more than one foul: a copy on the wrong tile answers nothing and may
  // also leave the real copy missing. The joined text is searched, so it is enough that the
  // expected one is among them.
  const struct {
    const char* what;
    SeatLog log;
    std::string foul;
  } cases[] = {
      {"each copy right after its command", {{1, {own, copy}}, {2, {sale, saleCopy}}}, ""},
      {"a copy a turn later", {{1, {own}}, {2, {copy}}}, ""},
      {"a placement without its copy", {{1, {own}}}, "leaves out the mirror's copy"},
      {"a copy without its placement", {{1, {copy}}}, "a copy of nothing"},
      {"a copy on another tile", {{1, {own, elsewhere}}}, "a copy of nothing"},
      {"a copied sale left out", {{1, {own, copy}}, {2, {sale}}}, "leaves out"},
      {"the sale of the hero's altar, which the mirror does not copy",
       {{1, {{1, HeroBuild{1}}}}, {2, {sale}}},
       ""},
      {"a King raised for the mirror",
       {{1, {{qz::RIGHT_SIDE_PLAYER_ID, UpKing{}}}}},
       "what a mirror does not do"},
  };
  for (const auto& [what, log, foul] : cases) {
    SCOPED_TRACE(what);
    // The latest command runs in turn 2 and its copy may take kCopyTurns more; the turn after that
    // is where a missing copy can be told.
    const std::string found =
        Fouls(JudgeIn(qz::RoomType::Mirror, log, 2 + OpponentSeat::kCopyTurns + 1));
    ExpectSaid(found, foul);
  }
}

// A game plays no turn while its link is down: back, it catches up and sends the computer's
// commands of those turns as it makes them, and never again one that was on its way when the link
// closed.
TEST_F(AgainstTheComputer, AGameThatWasAwaySendsTheComputersCommandsLateOrLosesOneOnItsWay) {
  const auto made = FirstWave();
  ASSERT_GT(made.size(), 1u);
  constexpr int kReach = FairPlay::kViewTurns;
  const int first = made.front().first;
  const int second = std::next(made.begin())->first;
  const int last = made.back().first;
  // Away for 25 s, closing while the first wave is being built.
  const AwaySpan away{1, first + 1, first + 1 + 100};
  // The same span for the other player, to show that only the sender's own absence excuses a
  // delay.
  const AwaySpan otherSeat{2, away.from, away.to};
  // Each command in the turn after it was made, or at `back` for one made by then; `lost`, when
  // given, is left out.
  const auto sent = [&](int back, std::optional<int> lost = std::nullopt) {
    SeatLog log;
    for (const auto& [turn, command] : made) {
      // With no `lost` given, the comparison holds for every turn and nothing is dropped;
      // otherwise all commands made in that turn are. For the rest, with `back` at 50, a command
      // made in turn 3 goes out in turn 50 and one made in turn 60 in turn 61.
      if (lost != turn) log[std::max(turn + 1, back)].push_back(command);
    }
    return log;
  };
  // Two limits are tested. A delayed command may come up to kReach turns after the game is back,
  // and not one later. A missing command is excused only if it could have been on its way when the
  // link closed: not if it was made during the absence, not if a later one had already arrived,
  // and not if it was made more than kReach turns before.
  const struct {
    const char* what;
    SeatLog log;
    std::vector<AwaySpan> away;
    std::string foul;
  } cases[] = {
      {"sent as the game catches up once it is back", sent(away.to + 5), {away}, ""},
      {"sent as late as the reach after the game is back", sent(away.to + kReach), {away}, ""},
      {"on its way when the link closed", sent(away.to + 5, first), {away}, ""},
      {"held back as long with the link up", sent(away.to + 5), {}, "leaves out"},
      {"held back while another seat was away", sent(away.to + 5), {otherSeat}, "leaves out"},
      {"past the reach after the game is back",
       sent(away.to + kReach + 1),
       {away},
       "does not have it send"},
      {"left out though made while the game was away",
       sent(away.to + 5, last),
       {{1, first - 1, away.to}},
       "leaves out"},
      {"left out, though one made after it arrived before the link closed",
       sent(second + 1, first),
       {{1, second + 2, away.to}},
       "leaves out"},
      {"left out long before the link closed",
       sent(1, first),
       {{1, last + kReach + 1, last + kReach + 100}},
       "leaves out"},
  };
  // The latest command runs at away.to + kReach + 1, so the judging goes on well past the point
  // where a missing one is due.
  const int end = away.to + 2 * kReach + 100;
  for (const auto& [what, log, spans, foul] : cases) {
    SCOPED_TRACE(what);
    const std::string found = Fouls(JudgeIn(qz::RoomType::AI, log, end, spans));
    ExpectSaid(found, foul);
  }
}

TEST_F(AgainstTheComputer, AMirrorsCopyOnItsWayWhenTheLinkClosedMayBeMissing) {
  const qz::BattleCommand own{1, AddUnit{cost, unit, 1}};
  const int end = 40;
  // The command runs in turn 1, and the link closes in that same turn, before the copy has to be
  // there.
  EXPECT_EQ(
      Fouls(JudgeIn(qz::RoomType::Mirror, {{1, {own}}}, end, std::vector{AwaySpan{1, 1, 20}})), "");
  // Here the link closes only after turn 1 + kCopyTurns, the last in which the copy was due, so
  // the absence no longer explains why it is missing.
  EXPECT_THAT(Fouls(JudgeIn(qz::RoomType::Mirror, {{1, {own}}}, end,
                            std::vector{AwaySpan{1, 2 + OpponentSeat::kCopyTurns, 20}})),
              HasSubstr("leaves out the mirror's copy"));
}

// Neither sends what only a person sends for the opponent's seat.
TEST_F(AgainstTheComputer, CallsWhatOnlyAPersonSendsForTheComputersSeatThePersonsFoul) {
  // The first element spells out its type because the braced ones after it give the compiler
  // nothing to deduce the list's type from.
  for (const qz::BattleCommand::Data& command :
       {qz::BattleCommand::Data{Yield{}}, {AskYield{true}}, {Chat{}}}) {
    const std::string found =
        Fouls(JudgeIn(qz::RoomType::Mirror, {{2, {{qz::RIGHT_SIDE_PLAYER_ID, command}}}}, 4));
    // Compared as a whole and not searched, so the command must bring exactly this one foul and no
    // second one beside it.
    EXPECT_EQ(found, "sends for the computer's seat what only a person sends");
  }
}

TEST_F(Referee, CannotPlayALogThatIsCutShort) {
  war::ReconnectedResponse turns;
  turns.set_id(5);
  const Content& content = test::ShippedContent();
  // JudgeSeats gives the recording and the judging the same last turn, so this calls
  // JudgeRecording itself: the recording ends at 5 and 8 turns are asked for. That is reported as
  // an error of the ruling and not as a player's foul.
  EXPECT_THAT(
      JudgeRecording(content, content.tables().common.GetConstants(), match, turns, 8).error,
      HasSubstr("end at 5"));
}

}  // namespace
}  // namespace battle
