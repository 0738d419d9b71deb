/*
 * Queues searches for enemies and for holes by asking side, and answers them through their
 * callbacks when Serve runs. Candidates must be added before each Serve, which matches requests
 * against the opposite side's list and clears both lists at the end. Each queue is served up to a
 * limit, and what is left waits for a later call.
 */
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

// Actors created in no group are filed with the defenders.
bool IsEnemySide(qz::GroupType group) { return group == qz::GroupType::Enemy; }

// Serves the oldest requests, from the last of them to the first. An answer may queue new ones.
template <typename Request, typename Answer>
void ServeOldest(std::deque<Request>& queue, Answer answer) {
  // The count is fixed before the first answer, so requests queued by an answer wait. With 13
  // queued, indexes 9 down to 0 are served and 3 stay.
  const std::size_t count = std::min(queue.size(), kMaxServedPerFrame);
  if (count == 0) return;
  for (std::size_t i = count; i-- > 0;) answer(queue[i]);
  // Erased only after the loop: a deque that grows at its end keeps references to its elements
  // valid, so an answer may queue more while its own request is in use.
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
  // The position is copied now, so Serve measures to where the candidate stood at this call, while
  // an asking actor's position is read during the search.
  Of(actor.GetRealGroupType()).candidates.push_back({&actor, actor.GetPosition()});
}

void TargetSearch::Serve(bool isFighting) {
  using qz::GroupType;
  // Only the defenders' searches get the long range of a fighting world; attackers keep their own
  // view range.
  ServeOldest(self_.vFindEnemyReq,
              [&](auto& request) { FindEnemy(request, GroupType::Self, enemy_, isFighting); });
  ServeOldest(enemy_.vFindEnemyReq,
              [&](auto& request) { FindEnemy(request, GroupType::Enemy, self_, false); });
  ServeOldest(self_.vFindHoleReq, [&](auto& request) { FindHole(request, GroupType::Self); });
  ServeOldest(enemy_.vFindHoleReq, [&](auto& request) { FindHole(request, GroupType::Enemy); });
  self_.candidates.clear();
  enemy_.candidates.clear();
}

// Among those created on that side. A charmed monster asks as a defender but was created an
// attacker, so its searches go unanswered while the charm lasts.
Actor* TargetSearch::FindOf(std::optional<int> tag, qz::GroupType side) const {
  Actor* actor = manager_.FindFighter(tag);
  return actor && IsEnemySide(actor->GetRealGroupType()) == IsEnemySide(side) ? actor : nullptr;
}

void TargetSearch::FindEnemy(const FindEnemyRequest& request, qz::GroupType askingSide,
                             const Side& opponents, bool seesFar) const {
  qz::Point origin = request.pos;
  double rangeSQ = request.rangeSQ;
  if (request.actorId) {
    const Actor* requester = FindOf(request.actorId, askingSide);
    // The callback is not run in this case, unlike a search that finds nobody, which answers with
    // null.
    if (!requester) return;
    origin = requester->GetPosition();
    rangeSQ = seesFar ? kFightingRangeSQ : requester->GetViewRangeSQ();
  }

  Actor* nearest = nullptr;
  for (const auto& [actor, pos] : opponents.candidates) {
    const double distanceSQ = qz::DistanceSquared(origin, pos);
    // The range shrinks to the nearest found so far. The first may lie exactly on the edge, but
    // later ones must be strictly nearer, so a tie keeps the earlier. With a squared range of 100,
    // candidates at 100, 64 and 64 give the second.
    if (nearest ? distanceSQ >= rangeSQ : distanceSQ > rangeSQ) continue;
    // Tested before the range shrinks, so that an excluded or hiding actor does not screen one
    // farther off.
    if (actor->GetTag() == request.exId || actor->IsHiding()) continue;
    nearest = actor;
    rangeSQ = distanceSQ;
  }
  request.cb(nearest);
}

void TargetSearch::FindHole(const FindHoleRequest& request, qz::GroupType askingSide) const {
  Actor* requester = FindOf(request.tag, askingSide);
  // A requester that is gone or dead gets no answer, while a missing target is answered with an
  // empty value.
  if (!requester || requester->IsDead()) return;
  const auto opponents = IsEnemySide(askingSide) ? qz::GroupType::Self : qz::GroupType::Enemy;
  const Actor* target = FindOf(request.eTag, opponents);
  request.cb(target ? std::optional(requester->GetHole(*target)) : std::nullopt);
}

void TargetSearch::Hash(StateHasher& hasher) const {
  for (const Side* side : {&self_, &enemy_}) {
    for (const auto& request : side->vFindEnemyReq) hasher.Add(request.actorId, request.pos);
    for (const auto& request : side->vFindHoleReq) hasher.Add(request.tag, request.eTag);
  }
}

}  // namespace battle
