/*
 * Plays a battle frame by frame and gathers its fouls in one Ruling. Run builds the battle and
 * drives the frames, while the battle calls back through the observer methods: a command is judged
 * before it is carried out and noted afterwards, so a verdict rests on what went before it.
 * JudgeRecording loads a recorded battle and runs it the same way.
 */
#include "battle/judge/Referee.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "battle/GameDataManager.h"
#include "battle/driver/ReplayDriver.h"
#include "battle/setup/LoadBattle.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/Constants.h"

namespace battle {
namespace {

constexpr int kMaxFrames = Referee::kMaxMinutes * 60 * qz::GameFramesPerSecond;

std::string Describe(const qz::BattleCommand& command) {
  const war::ActionProto action = qz::MakeAction(command);
  return fmt::format("command {} [{}]", action.type(), fmt::join(action.data(), ","));
}

}  // namespace

bool Ruling::HasFouled(int playerId) const {
  return std::ranges::any_of(fouls,
                             [playerId](const Foul& foul) { return foul.playerId == playerId; });
}

int Ruling::WoodEarned(int playerId) const {
  return playerId >= 1 && playerId <= std::ssize(woodEarned) ? woodEarned[playerId - 1] : 0;
}

// With Seats::All there is no OpponentSeat, and FairPlay alone judges the commands. The battle
// holds a pointer to this object until the destructor clears it, so the battle must outlive the
// referee.
Referee::Referee(GameDataManager& battle, qz::RoomType playedAs, FairPlay::Seats judged,
                 const AIScript* opponent, AwaySpans away)
    : battle_(battle),
      rules_(battle, playedAs, judged),
      opponent_(judged == FairPlay::Seats::OfPeople
                    ? OpponentSeat::For(battle, playedAs, opponent, away)
                    : std::nullopt) {
  battle_.SetObserver(this);
}

Referee::~Referee() { battle_.SetObserver(nullptr); }

// Good for one call, since the ruling is moved out at the end. A `lastTurn` of 0 builds the battle
// and plays no frame.
Ruling Referee::Run(std::optional<int> lastTurn, const std::function<void()>& beforeTurn) {
  const int lastFrame =
      std::min(kMaxFrames, lastTurn ? *lastTurn * qz::GameFramesPerLocksetpTurn : kMaxFrames);
  BuildBattle(battle_);
  ReplayDriver driver(battle_);  // whose turns never wait
  while (!battle_.outcome.GetLoser() && battle_.GetFrameCount() < lastFrame) {
    // The turn must be delivered, and the opponent's seat brought up to date, before the driver
    // plays the turn's first frame. The turn ID has not advanced yet, which is why BeginTurn adds
    // 1 to it.
    if (battle_.GetFrameCount() % qz::GameFramesPerLocksetpTurn == 0) {
      if (beforeTurn) beforeTurn();
      if (opponent_) {
        for (auto& [command, what] : opponent_->BeginTurn()) Call(command, std::move(what));
      }
    }
    driver.GameFrameTurn();
  }
  ruling_.loser = battle_.outcome.GetLoser();
  ruling_.turns = battle_.turns.GetLockStepTurnID();
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    ruling_.woodEarned.push_back(
        static_cast<int>(std::floor(battle_.economy[playerId].woodNumTotal)));
  }
  return std::move(ruling_);
}

void Referee::OnGameFrame() { rules_.NoteFrame(); }

// OpponentSeat is asked even after FairPlay has called a foul, as its Judge also strikes off
// expected commands and books new copies. One command can thus bring two fouls.
void Referee::OnCommandDue(const qz::BattleCommand& command) {
  if (auto foul = rules_.Judge(command)) Call(command, std::move(*foul));
  if (!opponent_) return;
  if (auto foul = opponent_->Judge(command)) Call(command, std::move(*foul));
}

void Referee::Call(const qz::BattleCommand& command, std::string what) {
  ruling_.fouls.push_back({rules_.SenderOf(command.playerId), battle_.turns.GetLockStepTurnID(),
                           battle_.waves.GetUpcomingWave(), Describe(command), std::move(what)});
}

void Referee::OnCommand(const qz::BattleCommand& command) { rules_.Note(command); }

void Referee::OnMonsterKilled(qz::WorldType world, double gold, std::optional<int> killerId) {
  rules_.NoteKill(world, gold, killerId);
}

Ruling JudgeRecording(const Content& content, const qz::Constants& constants,
                      const war::MatchSuccessResponse& match, war::ReconnectedResponse turns,
                      int lastTurn, AwaySpans away) {
  // Must come before `turns` is moved from. Turns that end at 80 fail a `lastTurn` of 100; an end
  // at exactly 100 passes.
  if (turns.id() < lastTurn) {
    return {fmt::format("the turns end at {}, before turn {}", turns.id(), lastTurn)};
  }
  AIScript opponent;
  const auto params = MakeReplayParams(content, match, std::move(turns), &opponent);
  if (!params) return {"the action file of its computer opponent cannot be read"};
  LoadedBattle loaded = LoadBattle(content, constants, *params, std::nullopt);
  if (!loaded.battle) return {loaded.error};
  return Referee(*loaded.battle, static_cast<qz::RoomType>(match.type()), FairPlay::Seats::OfPeople,
                 &opponent, away)
      .Run(lastTurn);
}

}  // namespace battle
