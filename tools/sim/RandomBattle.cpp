/*
 * Plays one battle drawn from a seed through a client for each person and a LocalRoom between
 * them, and checks that all of them saw the same. Play seats the clients, runs turns until each
 * has a verdict, compares them with the first seat, shows the recording to one more viewer and
 * then asks the referee; the first step that fails gives the error. Display rates, bursts, the
 * surrender and the players' seeds come from one stream of dice, so a draw added or moved changes
 * the battles that the seeds stand for.
 */
#include "sim/RandomBattle.h"

#include <fmt/format.h>

#include "battle/Content.h"
#include "battle/GameDataManager.h"
#include "battle/judge/OpponentSeat.h"
#include "battle/judge/Referee.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "sim/Client.h"
#include "sim/LocalRoom.h"
#include "sim/RandomPlayer.h"

namespace sim {
namespace {

using qz::RoomType;

// There are fewer clients than players where one game plays both sides.
struct RoomKind {
  RoomType type;
  int players;
  int clients;
};

constexpr std::array<RoomKind, 5> kRoomKinds{{{RoomType::Single, 2, 2},
                                              {RoomType::Double, 4, 4},
                                              {RoomType::Arena, 2, 2},
                                              {RoomType::AI, 2, 1},
                                              {RoomType::Mirror, 2, 1}}};

constexpr int kTurnsPerMinute = 60 * qz::GameFramesPerSecond / qz::GameFramesPerLocksetpTurn;
// A player surrenders at some time in this range, if no King has fallen by then.
constexpr int kEarliestSurrender = 2 * kTurnsPerMinute;
constexpr int kLatestSurrender = 16 * kTurnsPerMinute;
// For every client to get there.
constexpr int kTurnsToFinish = kTurnsPerMinute;
// Counted in turns of fighting without a break; a preparation starts the count again.
constexpr int kMostMinutesPerWave = 4;

constexpr int kSlowestDisplay = 5;
constexpr int kFastestDisplay = 144;
constexpr int kMostTurnsPerBurst = 8;

class RandomBattle {
 public:
  RandomBattle(const battle::Content& content, int seed);

  BattleReport Play();
  // The recording is a copy, so it outlives the battle and does not grow with later turns.
  Recording GetRecording() const { return {match_, room_.GetHistory()}; }

 private:
  struct Seat {
    std::unique_ptr<Client> client;
    int turnsPerBurst;                       // on average
    std::vector<war::BattleResponse> inbox;  // turns on their way
  };

  // These give what went wrong, or nothing.
  std::string SeatClients();
  std::string PlayToTheVerdict();
  std::string CompareSeats() const;
  std::string CompareReplay();
  std::string Referee() const;

  std::unique_ptr<Client> MakeClient(std::unique_ptr<battle::GameDataManager> battle);
  void PlayTurn();
  void Deliver(const war::BattleResponse& turn, Seat& seat);
  bool IsOver() const;
  const Client& First() const { return *seats_.front().client; }
  // A player's own game; against a computer or a mirror, the person's plays both.
  const Client& GameOf(int playerId) const {
    // With one client, player 2 gives min(2, 1) - 1 = 0, the person's game; with two clients it
    // gives 1, the player's own.
    return *seats_.at(std::min<std::size_t>(playerId, seats_.size()) - 1).client;
  }

  const battle::Content& content_;
  const RoomKind kind_;
  battle::Random dice_;
  std::vector<RandomPlayer> players_;
  war::MatchSuccessResponse match_;
  // Declared before seats_ and so destroyed after them: the battles in the seats hold links that
  // belong to this room.
  LocalRoom room_;
  std::vector<Seat> seats_;
};

// The seed picks the room by its remainder: 7 % 5 = 2 is Arena. A negative seed works as well,
// since -1 becomes 4294967295, whose remainder is 0, Single.
RandomBattle::RandomBattle(const battle::Content& content, int seed)
    : content_(content), kind_(kRoomKinds[static_cast<unsigned>(seed) % kRoomKinds.size()]) {
  dice_.Seed(seed);
  match_.set_room_id(seed);
  match_.set_type(qz::ToInt(kind_.type));
  for (int playerId = 1; playerId <= kind_.players; ++playerId) {
    // Each player throws dice of its own, so the number of throws it makes does not shift the
    // draws for displays and bursts.
    const int playerSeed = dice_.Between(0, std::numeric_limits<int>::max());
    *match_.add_arenaprotos() =
        players_.emplace_back(content.tables(), playerId, playerSeed).MakeRecord();
  }
}

BattleReport RandomBattle::Play() {
  const double start = CpuSeconds();
  std::string error = SeatClients();
  if (error.empty()) error = PlayToTheVerdict();
  if (error.empty()) error = CompareSeats();
  if (error.empty()) error = CompareReplay();
  if (error.empty()) error = Referee();
  if (!error.empty()) return {error};

  const battle::GameDataManager& battle = First().battle();
  // The turn of the verdict leaves no turn hash, hence the one more: 299 hashes mean 300 turns.
  const int turns = static_cast<int>(First().GetHashes().size()) + 1;
  // The loser and the verdict hash can be read without a test, because PlayToTheVerdict succeeds
  // only when every client has its verdict.
  return {.winner = qz::GetOtherWorld(*battle.outcome.GetLoser()),
          .turns = turns,
          .lastWave = battle.waves.GetCurWave(),
          .hash = *First().GetVerdictHash(),
          .gameSeconds = turns * qz::TurnLength,
          .cpuSeconds = CpuSeconds() - start};
}

std::string RandomBattle::SeatClients() {
  const auto& records = match_.arenaprotos();
  const battle::LoadingParams params{.roomType = kind_.type,
                                     .roomId = match_.room_id(),
                                     .vPlayerData = {records.begin(), records.end()}};
  for (int seat = 0; seat < kind_.clients; ++seat) {
    // All seats load the same parameters and differ only in the user's record, which makes their
    // battles views of one match.
    battle::LoadedBattle loaded = Load(content_, params, records[seat]);
    if (!loaded.battle) return loaded.error;
    // Moving the pointer into the client leaves the battle at its address, so the link made here
    // goes on working.
    room_.Seat(*loaded.battle);
    std::unique_ptr<Client> client = MakeClient(std::move(loaded.battle));
    seats_.push_back({std::move(client), dice_.Between(1, kMostTurnsPerBurst)});
  }
  return {};
}

std::unique_ptr<Client> RandomBattle::MakeClient(std::unique_ptr<battle::GameDataManager> battle) {
  return std::make_unique<Client>(std::move(battle),
                                  dice_.Between(kSlowestDisplay, kFastestDisplay));
}

std::string RandomBattle::PlayToTheVerdict() {
  const battle::GameDataManager& battle = First().battle();
  const int surrenderTurn = dice_.Between(kEarliestSurrender, kLatestSurrender);
  // A game surrenders only its own seat; against a computer, that is the person's.
  const int surrendering = qz::GetSenderPlayerId(kind_.type, dice_.Between(1, kind_.players));
  const qz::BattleCommand surrender{surrendering, qz::command::Yield{}};
  int fightingTurns = 0;
  for (int turn = 1; turn <= surrenderTurn + kTurnsToFinish; ++turn) {
    // Added before PlayTurn closes the turn, so the surrender travels in this very turn and not in
    // the next.
    if (turn == surrenderTurn) room_.Add(qz::MakeAction(surrender));
    PlayTurn();
    if (IsOver()) return {};
    // The first seat's view decides. The limit is passed only by more than four minutes of
    // fighting in a row.
    fightingTurns = battle.IsPreparing() ? 0 : fightingTurns + 1;
    if (fightingTurns > kMostMinutesPerWave * kTurnsPerMinute) {
      return fmt::format("wave {} has not ended after {} minutes", battle.waves.GetCurWave(),
                         kMostMinutesPerWave);
    }
  }
  return "a client has stopped short of the verdict";
}

void RandomBattle::PlayTurn() {
  for (int playerId = 1; playerId <= std::ssize(players_); ++playerId) {
    // A computer opponent plays its action file, from the person's game, and a mirror repeats
    // the person's placements, upgrades and sales, sent right after them.
    if (qz::IsComputerSeat(kind_.type, playerId)) continue;
    const Client& game = GameOf(playerId);
    // The player is not even asked, so a starved client costs it no throw of its dice.
    if (game.IsWaitingForTurns()) continue;
    const auto action = players_[playerId - 1].Act(game.battle());
    if (!action) continue;
    room_.Add(*action);
    const auto command = qz::ParserAction(*action);
    if (kind_.type == RoomType::Mirror && command && battle::IsMirrored(game.battle(), *command)) {
      war::ActionProto copy = *action;
      copy.set_uid(qz::RIGHT_SIDE_PLAYER_ID);
      room_.Add(copy);
    }
  }
  // Holds the players' commands from above and whatever the games themselves sent while the last
  // turn was shown. What they send from here on waits for the next turn.
  const war::BattleResponse turn = room_.CloseTurn();
  for (Seat& seat : seats_) {
    Deliver(turn, seat);
    seat.client->ShowForATurn();
  }
}

// In bursts, so that the clients starve, buffer and catch up at different times.
void RandomBattle::Deliver(const war::BattleResponse& turn, Seat& seat) {
  seat.inbox.push_back(turn);
  // With turnsPerBurst at 4, a quarter of the calls empty the inbox; with 1, every call does. The
  // new turn is stored before the roll and the whole inbox goes out in order, so turns come late
  // but never swapped.
  if (dice_.Between(1, seat.turnsPerBurst) > 1) return;
  for (const auto& late : std::exchange(seat.inbox, {})) seat.client->battle().OnGameLogicRes(late);
}

bool RandomBattle::IsOver() const {
  // Every seat must be done, since uneven delivery lets one client reach the verdict some turns
  // before another.
  return std::ranges::all_of(seats_, [](const Seat& seat) { return seat.client->HasVerdict(); });
}

std::string RandomBattle::CompareSeats() const {
  // The first seat also meets itself here, which finds nothing.
  for (const Seat& seat : seats_) {
    if (const auto turn = First().FindDivergence(*seat.client)) {
      return fmt::format("seat {} differs from seat 1 in turn {}",
                         *seat.client->battle().room.playerId, *turn);
    }
  }
  return {};
}

std::string RandomBattle::CompareReplay() {
  battle::LoadedBattle loaded = LoadReplay(content_, GetRecording());
  if (!loaded.battle) return loaded.error;
  const auto viewer = MakeClient(std::move(loaded.battle));
  // Up to one call more than there are turns, 301 for 300, because a call may leave part of a
  // frame's time over for the next.
  for (int turn = 0; turn <= room_.GetHistory().id() && !viewer->HasVerdict(); ++turn) {
    viewer->ShowForATurn();
  }
  // Looked at before the verdict, so that a replay which went astray and therefore never ended is
  // reported with its turn.
  if (const auto turn = First().FindDivergence(*viewer)) {
    return fmt::format("the replay differs from seat 1 in turn {}", *turn);
  }
  return viewer->HasVerdict() ? "" : "the replay has no verdict";
}

// The server's referee rules on the battle as its seats ended it, and finds no fault with players
// who play as the game lets them.
std::string RandomBattle::Referee() const {
  // The history's id goes along as the length, because empty turns are not among the stored ones.
  const battle::Ruling ruling =
      battle::JudgeRecording(content_, content_.tables().common.GetConstants(), match_,
                             room_.GetHistory(), room_.GetHistory().id());
  if (!ruling.error.empty()) return "the referee cannot play the battle: " + ruling.error;
  if (!ruling.fouls.empty()) {
    const battle::Foul& foul = ruling.fouls.front();
    return fmt::format("the referee calls a foul on player {} in turn {}, {}: {}", foul.playerId,
                       foul.turn, foul.command, foul.what);
  }
  // A ruling without a loser fails here too, as the seats have one by now.
  if (ruling.loser != First().battle().outcome.GetLoser()) {
    return "the referee finds another winner than the seats";
  }
  return {};
}

}  // namespace

BattleReport PlayRandomBattle(const battle::Content& content, int seed, Recording* recording) {
  RandomBattle battle(content, seed);
  BattleReport report = battle.Play();
  // Taken after Play, as the history grows while it runs. If no client could be seated, it has the
  // match and no turns.
  if (recording) *recording = battle.GetRecording();
  return report;
}

}  // namespace sim
