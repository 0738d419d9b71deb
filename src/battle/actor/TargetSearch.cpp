#include "battle/actor/TargetSearch.h"

#include <algorithm>

#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"

namespace battle {
namespace {

constexpr std::size_t kMaxServedPerFrame = 10;
// How far the defenders of a fighting world look, squared.
constexpr double kFightingRangeSQ = 1000 * 1000;

// Serves the oldest requests, from the last of them to the first. An answer may queue new ones.
template <typename Request, typename Answer>
void ServeOldest(std::deque<Request>& queue, Answer answer) {
  const std::size_t count = std::min(queue.size(), kMaxServedPerFrame);
  if (count == 0) return;
  for (std::size_t i = count; i-- > 0;) answer(queue[i]);
  queue.erase(queue.begin(), queue.begin() + count);
}

}  // namespace

void TargetSearch::Add(qz::GroupType askingSide, FindEnemyRequest request) {
  Of(askingSide).vFindEnemyReq.push_back(std::move(request));
}

void TargetSearch::Add(qz::GroupType askingSide, FindHoleRequest request) {
  Of(askingSide).vFindHoleReq.push_back(std::move(request));
}

void TargetSearch::AddCandidate(Actor& actor) {
  Of(actor.GetRealGroupType()).candidates.push_back({&actor, actor.GetPosition()});
}

void TargetSearch::Serve(bool isFighting) {
  ServeOldest(self_.vFindEnemyReq, [&](auto& request) { FindEnemy(request, enemy_, isFighting); });
  ServeOldest(enemy_.vFindEnemyReq, [&](auto& request) { FindEnemy(request, self_, false); });
  ServeOldest(self_.vFindHoleReq, [&](auto& request) { FindHole(request, qz::GroupType::Enemy); });
  ServeOldest(enemy_.vFindHoleReq, [&](auto& request) { FindHole(request, qz::GroupType::Self); });
  self_.candidates.clear();
  enemy_.candidates.clear();
}

// A charmed actor asks for the other side, and so stands among its own candidates.
void TargetSearch::FindEnemy(const FindEnemyRequest& request, const Side& opponents,
                             bool seesFar) const {
  qz::Point origin = request.pos;
  double rangeSQ = request.rangeSQ;
  const Actor* requester = manager_.FindFighter(request.actorId);
  if (request.actorId) {
    if (!requester) return;
    origin = requester->GetPosition();
    rangeSQ = seesFar ? kFightingRangeSQ : requester->GetViewRangeSQ();
  }

  Actor* nearest = nullptr;
  for (const auto& [actor, pos] : opponents.candidates) {
    const double distanceSQ = qz::DistanceSquared(origin, pos);
    if (nearest ? distanceSQ >= rangeSQ : distanceSQ > rangeSQ) continue;
    if (actor == requester || actor->GetTag() == request.exId || actor->IsHiding()) continue;
    nearest = actor;
    rangeSQ = distanceSQ;
  }
  request.cb(nearest);
}

void TargetSearch::FindHole(const FindHoleRequest& request, qz::GroupType opponents) const {
  Actor* requester = manager_.FindFighter(request.tag);
  if (!requester || requester->IsDead()) return;
  const Actor* target = manager_.FindFighter(request.eTag);
  const bool isOpponent = target && target->GetRealGroupType() == opponents;
  request.cb(isOpponent ? std::optional(requester->GetHole(*target)) : std::nullopt);
}

void TargetSearch::Hash(StateHasher& hasher) const {
  for (const Side* side : {&self_, &enemy_}) {
    for (const auto& request : side->vFindEnemyReq) hasher.Add(request.actorId, request.pos);
    for (const auto& request : side->vFindHoleReq) hasher.Add(request.tag, request.eTag);
  }
}

}  // namespace battle
