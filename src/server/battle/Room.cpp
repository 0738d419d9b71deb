#include "server/battle/Room.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "rules/Log.h"
#include "rules/Players.h"
#include "server/Game.h"
#include "server/Lists.h"
#include "server/battle/Loadout.h"
#include "server/battle/Settlement.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using qz::RequestID;
using qz::RoomType;

constexpr Millis kTurnLength{static_cast<int>(qz::TurnLength * 1000)};
constexpr Millis kLoadingLimit = 30s;
constexpr Millis kDesertionLimit = 2min;
constexpr Millis kBattleLimit = 2h;
// How long a game may take to reach its battle scene, or to speak up from it.
constexpr Millis kSceneDelay = 2s;
// Before a battle that found the referees' queue full offers itself again.
constexpr Millis kRefereeRetry = 1s;
// A game whose link closes after a silence longer than a battling game's ping gap and this is
// taken to have lost its link when it fell silent. A fair game that only watches is often that
// quiet (it pings only when it hears nothing, and a battle sends it a turn every quarter second),
// so the rule can only ever be more lenient with it.
constexpr Millis kSilenceMargin = 2s;

}  // namespace

template <typename Step>
void Room::At(Millis time, Step step, Scheduler::Kind kind) {
  game_.scheduler.At(
      time,
      [room = weak_from_this(), step] {
        if (const auto alive = room.lock()) step();
      },
      kind);
}

Room::Room(Game& game, war::MatchSuccessResponse match)
    : game_(game), match_(std::move(match)), openedAt_(game.calendar.Now()) {
  for (const war::BattleArenaProto& player : match_.arenaprotos()) {
    ledgers_.emplace_back(game.content);
    if (player.uid() == 0) continue;
    seats_.push_back({.player = player.uid(),
                      .stand = player.stand(),
                      .offer = DrawOffer(player, game.content, game.dice)});
  }
}

void Room::Open() {
  for (const Seat& seat : seats_) Enter(seat.player);
  At(game_.scheduler.Now() + kLoadingLimit, [this] {
    if (phase_ != Phase::Loading) return;
    if (FindBy(seats_, &Seat::link, Link::Playing)) return Start();
    End(std::nullopt);
  });
}

qz::BattleState Room::State() const {
  if (IsOver()) return qz::BattleState::Idle;
  return phase_ == Phase::Loading ? qz::BattleState::Loading : qz::BattleState::InBattle;
}

void Room::Enter(int player) {
  Seat& seat = SeatOf(player);
  SetLink(seat, Link::Entering);
  seat.entryTurn = 0;
  game_.sessions.Send<RequestID::MatchSuccess>(player, match_);
}

void Room::Ready(int player, int roomId) {
  Seat& seat = SeatOf(player);
  if (roomId != match_.room_id() || seat.link == Link::Playing) return;
  Play(seat, seat.entryTurn);
}

void Room::Reconnect(int player) {
  Seat& seat = SeatOf(player);
  if (seat.link == Link::Entering) {
    const war::ReconnectedResponse history = turns_.EarliestTurns();
    seat.entryTurn = history.id();
    return game_.sessions.Send<RequestID::GameReconnect>(player, history);
  }
  // A game in the battle scene lacks only the turns since its link was lost.
  game_.sessions.Send<RequestID::GameReconnect>(player, turns_.LatestTurns());
  if (seat.link == Link::Done) return;
  Play(seat, turns_.LastTurn());
  if (IsOver()) Tell(seat);
}

void Room::Submit(int player, const war::BattleRequest& request) {
  if (phase_ != Phase::Running || request.room_id() != match_.room_id()) return;
  const Seat& seat = SeatOf(player);
  for (const war::ActionProto& action : request.actionproto()) {
    if (!MayActFor(seat, action.uid())) continue;
    if (auto command = ledgers_[action.uid() - 1].Accept(action)) {
      *nextTurn_.add_actionproto() = std::move(*command);
    }
  }
}

bool Room::MayActFor(const Seat& seat, int stand) const {
  const bool playsOpponentToo = Type() == RoomType::AI || Type() == RoomType::Mirror;
  return stand == seat.stand || (playsOpponentToo && stand == qz::RIGHT_SIDE_PLAYER_ID);
}

void Room::Report(int player, const war::BattleResultRequest& report) {
  Seat& seat = SeatOf(player);
  const bool won = qz::Is(report.state(), qz::GameState::Win);
  std::vector<int> uids;
  for (const war::BattleArenaProto& seated : match_.arenaprotos()) uids.push_back(seated.uid());
  if (!game_.signer.Verify(protocol::GameResultText(match_.room_id(), uids, won), report.sign())) {
    return qz::LogWarning("room {}: a result with a wrong signature", match_.room_id());
  }
  if (phase_ == Phase::Running) {
    const int played = std::max(turns_.LastTurn(), 0);
    endTurn_ = report.has_turn() ? std::clamp(report.turn(), 0, played) : played;
    Judge({qz::GetWorldByPlayerId(won ? seat.stand : seat.stand + 1), seat.stand, endTurn_});
  }
  if (IsOver()) Tell(seat);
}

const std::vector<int>& Room::Offer(int player, bool refresh) {
  Seat& seat = SeatOf(player);
  if (refresh && phase_ == Phase::Running && seat.refreshes < game_.content.constants.MAX_REFRESH) {
    ++seat.refreshes;
    seat.offer = DrawOffer(match_.arenaprotos(seat.stand - 1), game_.content, game_.dice);
  }
  return seat.offer;
}

void Room::OnHeard(int player) {
  Seat& seat = SeatOf(player);
  seat.heardAt = game_.scheduler.Now();
  seat.heardTurn = turns_.LastTurn();
}

// A link that dies without closing is seen to close only when the game joins again, or later: a
// game in its battle that has been silent for longer than it lets pass between its pings was away
// from the last frame heard from it.
void Room::OnLeft(int player) {
  Seat& seat = SeatOf(player);
  if (seat.link == Link::Done) return;
  const Millis silenceLimit{static_cast<int>(game_.content.constants.HB_GAP_BATTLE * 1000)};
  const bool wasSilent = seat.link == Link::Playing &&
                         game_.scheduler.Now() - seat.heardAt > silenceLimit + kSilenceMargin;
  if (seat.link != Link::Away) SetLink(seat, Link::Away);
  if (!IsOver()) turns_.NoteAway(seat.stand, wasSilent ? seat.heardTurn : turns_.LastTurn());
  seat.toldVerdict = false;  // it may have gone down with the link
}

// A game that was loading says nothing when its link is back: it only waits for its first turn.
void Room::OnRejoined(int player) {
  Seat& seat = SeatOf(player);
  if (seat.link == Link::Done) return;
  SetLink(seat, Link::Rejoined);
  At(seat.since + kSceneDelay, [this, &seat, since = seat.since] {
    if (seat.link == Link::Rejoined && seat.since == since) Play(seat, seat.entryTurn);
  });
}

void Room::OnMovedOn(int player) { SetLink(SeatOf(player), Link::Done); }

void Room::OnVerdictSeen(int player) {
  if (Seat& seat = SeatOf(player); seat.toldVerdict) SetLink(seat, Link::Done);
}

Room::Seat& Room::SeatOf(int player) { return *FindBy(seats_, &Seat::player, player); }

void Room::SetLink(Seat& seat, Link link) {
  seat.link = link;
  seat.since = game_.scheduler.Now();
}

void Room::Play(Seat& seat, int fromTurn) {
  SetLink(seat, Link::Playing);
  turns_.NoteBack(seat.stand);
  seat.heardAt = seat.since;
  seat.heardTurn = turns_.LastTurn();
  seat.sentTurn = fromTurn;
  Stream(seat);
  if (IsOver()) {
    At(seat.since + kSceneDelay, [this, &seat] {
      if (seat.link == Link::Playing) Tell(seat);
    });
  }
  const auto isPlaying = [](const Seat& other) { return other.link == Link::Playing; };
  if (phase_ == Phase::Loading && std::ranges::all_of(seats_, isPlaying)) Start();
}

void Room::Stream(Seat& seat) {
  if (seat.link != Link::Playing || seat.sentTurn == turns_.LastTurn()) return;
  game_.sessions.SendFrames(seat.player, turns_.FramesAfter(seat.sentTurn));
  seat.sentTurn = turns_.LastTurn();
}

// Once per connection: a second verdict would count the units' experience twice on the screen.
void Room::Tell(Seat& seat) {
  if (std::exchange(seat.toldVerdict, true)) return;
  game_.sessions.Send<RequestID::GameResult>(seat.player, verdict_);
}

void Room::Start() {
  phase_ = Phase::Running;
  startedAt_ = game_.scheduler.Now();
  AwaitTurn();
}

// Counted from the start, so that a late turn does not delay those after it. A turn stores
// nothing; the end that it may bring is settled as work of its own, right after it.
void Room::AwaitTurn() {
  At(
      startedAt_ + (turns_.LastTurn() + 1) * kTurnLength, [this] { PlayTurn(); },
      Scheduler::Kind::Quick);
}

void Room::PlayTurn() {
  if (phase_ != Phase::Running) return;
  turns_.Append(std::exchange(nextTurn_, {}));
  for (Ledger& ledger : ledgers_) ledger.StartTurn();
  for (Seat& seat : seats_) Stream(seat);
  AwaitTurn();
  if (IsDeserted() || turns_.LastTurn() * kTurnLength >= kBattleLimit) {
    At(game_.scheduler.Now(), [this] { EndIfDone(); });
  }
}

void Room::EndIfDone() {
  if (phase_ != Phase::Running) return;
  if (IsDeserted()) {
    // Whoever left first has lost, unless the turns show another King fallen.
    const int first = std::ranges::min_element(seats_, {}, &Seat::since)->stand;
    endTurn_ = turns_.LastTurn();
    Judge({qz::GetWorldByPlayerId(first + 1), std::nullopt, endTurn_});
  } else if (turns_.LastTurn() * kTurnLength >= kBattleLimit) {
    End(std::nullopt);
  }
}

bool Room::IsDeserted() const {
  return std::ranges::all_of(seats_, [this](const Seat& seat) {
    return seat.link != Link::Playing && game_.scheduler.Now() - seat.since >= kDesertionLimit;
  });
}

// The referee plays the log on a thread of its own, which reads it while no turn is added. A game
// may still come and go meanwhile, so it has the away spans as they stand now.
void Room::Judge(const Claim& claim) {
  phase_ = Phase::Judging;
  const auto self = std::static_pointer_cast<const Room>(shared_from_this());
  const Content& content = game_.content;
  const bool taken = game_.referees.Take(
      [self, &content, lastTurn = claim.lastTurn, away = turns_.AwaySpans()] {
        return battle::JudgeRecording(*content.battle, content.constants, self->Match(),
                                      self->Turns().Everything(), lastTurn, away);
      },
      [room = shared_from_this(), claim](const battle::Ruling& ruling) {
        room->OnRuling(claim, ruling);
      });
  if (!taken) {
    At(game_.scheduler.Now() + kRefereeRetry, [this, claim] {
      if (phase_ == Phase::Judging) Judge(claim);
    });
  }
}

// A report that the battle does not bear out is itself a broken rule: a game that plays the same
// turns sees the same end.
void Room::OnRuling(const Claim& claim, const battle::Ruling& ruling) {
  if (IsOver()) return;
  ruled_.woodEarned = ruling.woodEarned;
  const int roomId = match_.room_id();
  if (!ruling.error.empty()) {
    qz::LogWarning("room {}: no contest, as its turns cannot be played: {}", roomId, ruling.error);
    return End(std::nullopt);
  }
  // The first foul of each player decides; the rest are counted, so that a flood of them costs the
  // log no more than a line.
  std::map<int, int> fouls;  // by player
  for (const battle::Foul& foul : ruling.fouls) {
    if (fouls[foul.playerId]++ > 0) continue;
    qz::LogWarning("room {}: player {} breaks a rule in turn {} with {}: {}", roomId, foul.playerId,
                   foul.turn, foul.command, foul.what);
  }
  std::set<int> cheats;
  for (const auto& [player, count] : fouls) {
    if (count > 1)
      qz::LogWarning("room {}: player {} breaks {} rules more", roomId, player, count - 1);
    cheats.insert(player);
  }
  const bool borneOut = ruling.loser && *ruling.loser != claim.winner;
  if (cheats.empty() && claim.reporter && !borneOut) {
    qz::LogWarning("room {}: seat {} reports a {} that its turns do not show by turn {}", roomId,
                   *claim.reporter,
                   qz::GetWorldByPlayerId(*claim.reporter) == claim.winner ? "win" : "loss",
                   claim.lastTurn);
    cheats.insert(*claim.reporter);
  }
  if (!cheats.empty()) return End(BattleEnd::AgainstCheats(match_, std::move(cheats)));
  // A fallen King decides, also where no game has said so.
  End(BattleEnd::ByWorld(match_, ruling.loser ? qz::GetOtherWorld(*ruling.loser) : claim.winner));
}

// Without an end the battle counts for nothing.
void Room::End(std::optional<BattleEnd> end) {
  verdict_ = MakeVerdict(*this, end);
  if (end) game_.settlements.Owe(shared_from_this(), *std::move(end));
  phase_ = Phase::Over;
  for (Seat& seat : seats_) {
    if (seat.link == Link::Playing) Tell(seat);
    game_.rooms.OnBattleOver(seat.player);
  }
}

}  // namespace server
