#include "server/Gateway.h"

#include <algorithm>
#include <utility>

#include "protocol/ProtobufMsgConfig.h"
#include "rules/Log.h"
#include "server/Game.h"
#include "server/handlers/Handlers.h"
#include "server/player/Pushes.h"

namespace server {
namespace {

using qz::RequestID;

constexpr std::chrono::seconds kJoinTimeout{60};
constexpr std::size_t kMaxEarlyBytes = 16 * 1024;
// How far a join's `now` may stray from the server's clock, either way.
constexpr qz::TimeStamp kJoinClockSlack = 300;
// Beyond this many accounts, the join times that the clock refuses anyway are forgotten.
constexpr std::size_t kJoinTimesKept = 1024;

}  // namespace

Gateway::Gateway(Game& game)
    : game_(game),
      router_(MakeRouter()),
      joinTimesSweptAt_(kJoinTimesKept),
      startedAt_(game.calendar.Now()) {}

void Gateway::OnOpened(Peer& peer) {
  visitors_[&peer].serial = ++lastSerial_;
  game_.scheduler.After(kJoinTimeout, [this, peer = &peer, serial = lastSerial_] {
    const auto found = visitors_.find(peer);
    if (found == visitors_.end() || found->second.serial != serial) return;
    if (!found->second.player) peer->Close();
  });
}

void Gateway::OnClosed(Peer& peer) {
  Leave(peer);
  visitors_.erase(&peer);
}

void Gateway::OnFrame(Peer& peer, const protocol::Frame& frame) {
  const bool isJoin = frame.id == RequestID::JoinGame;
  const std::optional<int> player = visitors_.at(&peer).player;
  if (!isJoin && !player) return Hold(peer, frame);
  if (player) game_.rooms.OnHeard(*player);

  const protocol::Decoded request = protocol::DecodeRequest(frame);
  if (!request.message) return qz::LogDebug("dropped: {}", request.error);
  if (isJoin) return Join(peer, static_cast<const war::UserLoginRequest&>(*request.message));
  Serve(peer, frame.id, *request.message);
}

void Gateway::Hold(Peer& peer, const protocol::Frame& frame) {
  Visitor& visitor = visitors_.at(&peer);
  visitor.earlyBytes += sizeof frame + frame.body.size();
  if (visitor.earlyBytes > kMaxEarlyBytes) return peer.Close();
  visitor.early.push_back(frame);
}

void Gateway::Join(Peer& peer, const war::UserLoginRequest& request) {
  const auto refuse = [&peer](qz::ErrorCode code) {
    war::UserLoginResponse refusal;
    refusal.set_state(qz::ToInt(code));
    peer.Write(EncodeFrame(RequestID::JoinGame, refusal));
  };
  std::optional<int> player;
  if (!game_.Transact([&] { player = Identify(request); })) return refuse(qz::ErrorCode::FAIL);
  if (!player) return refuse(qz::ErrorCode::VERIFY_ABNORMAL);
  // Taken only now, so that a join that could not be saved may be sent again.
  TakeJoinTime(AccountIdOf(request.uid()), request.now());

  Leave(peer);
  if (Peer* older = game_.sessions.PeerOf(*player)) {
    older->Write(EncodeFrame(RequestID::BeKicked, war::NoBody()));
    older->Close();
    Leave(*older);
  }

  peer.Admit();
  Visitor& visitor = visitors_.at(&peer);
  visitor.player = player;
  game_.sessions.Attach(*player, peer);
  const bool isLogin = request.islogin() != 0;
  game_.settlements.PayFor(*player);
  if (!game_.Transact([&] { Welcome(*player, isLogin); }, *player)) {
    Leave(peer);
    return refuse(qz::ErrorCode::FAIL);
  }

  for (const protocol::Frame& frame : std::exchange(visitor.early, {})) {
    if (!isLogin) OnFrame(peer, frame);
  }
}

// A join is signed with the account's own key, which only a password login hands out, and carries
// a `now` close to the server's clock and later than that of the account's last join, so that a
// join seen on the way cannot be sent again.
std::optional<int> Gateway::Identify(const war::UserLoginRequest& request) {
  const std::string& account = request.uid();
  const std::string text = protocol::JoinGameText(request.now(), account, request.islogin() != 0);
  if (!game_.accounts.IsSignedBy(account, text, request.sign())) {
    qz::LogWarning("refused a join with a wrong signature or an unknown account");
    return std::nullopt;
  }
  if (!IsJoinTimeFresh(AccountIdOf(account), request.now())) {
    qz::LogWarning("refused a join whose time is stale or far from the server's");
    return std::nullopt;
  }
  return game_.EnsurePlayer(account);
}

qz::TimeStamp Gateway::OldestJoinTime() const {
  return std::max(game_.calendar.Now() - kJoinClockSlack, startedAt_);
}

bool Gateway::IsJoinTimeFresh(std::string_view id, qz::TimeStamp time) const {
  if (time < OldestJoinTime() || time > game_.calendar.Now() + kJoinClockSlack) return false;
  const auto last = lastJoins_.find(id);
  return last == lastJoins_.end() || time > last->second;
}

// What is older than the slack is refused by the clock already. The times are swept when they have
// doubled since the last sweep, so that a crowd joining within the slack costs each join a constant
// share of the sweeps, not a pass over all of them.
void Gateway::TakeJoinTime(std::string_view id, qz::TimeStamp time) {
  lastJoins_.insert_or_assign(std::string(id), time);
  if (lastJoins_.size() <= joinTimesSweptAt_) return;
  const qz::TimeStamp oldest = OldestJoinTime();
  std::erase_if(lastJoins_, [oldest](const auto& entry) { return entry.second < oldest; });
  joinTimesSweptAt_ = std::max(kJoinTimesKept, 2 * lastJoins_.size());
}

void Gateway::Welcome(int player, bool isLogin) {
  game_.OnJoined(player, isLogin);
  const PlayerRecord& record = game_.players.Get(player);

  war::UserLoginResponse response;
  response.set_state(qz::ToInt(qz::ErrorCode::SUCCESS));
  *response.mutable_userproto() = record.user();
  *response.mutable_userproto()->mutable_itemloggerprotos() = record.this_month().spending();
  response.set_status(qz::ToInt(game_.rooms.StateOf(player)));
  response.set_system_time(game_.calendar.Now());
  response.set_c_time(record.created());
  response.set_sign_day(record.user().sign_day());
  response.set_sign_time(record.sign_time());
  game_.sessions.Send<RequestID::JoinGame>(player, response);

  if (isLogin) {
    PushEverything(game_.sessions, game_.content, record);
  } else {
    PushMissed(game_.sessions, record);
    if (!record.friends().empty() || !record.applicants().empty()) PushFriendLists(game_, player);
  }
}

void Gateway::Leave(Peer& peer) {
  const std::optional<int> player = std::exchange(visitors_.at(&peer).player, std::nullopt);
  if (!player) return;
  game_.sessions.Detach(*player);
  game_.Transact([&] { game_.OnLeft(*player); });
}

void Gateway::Serve(Peer& peer, RequestID id, const google::protobuf::Message& request) {
  const Router::Route* route = router_.Find(id);
  if (!route) return qz::LogDebug("dropped: {} is no request", protocol::DescribeId(id));

  const Call call{game_, *visitors_.at(&peer).player};
  // What the player's battles earned comes before anything the player asks.
  game_.settlements.PayFor(call.player);
  const std::string& failure = router_.FailureOf(id);
  const bool saved = game_.Transact(
      [&] {
        Router::Outcome outcome = (*route)(call, request);
        if (!outcome.accepted) game_.players.RevertEdits();
        if (!outcome.reply.empty()) game_.sessions.SendReply(call.player, std::move(outcome.reply));
      },
      failure.empty() ? std::nullopt : std::optional(call.player));
  if (saved) return;
  // Replies are matched by their order, so none may go missing on a link that stays up: an answer
  // without a state to fail with costs the link instead.
  if (failure.empty()) return peer.Close();
  peer.Write(failure);
}

}  // namespace server
