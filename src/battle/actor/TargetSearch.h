// A world's queues of searches for an opponent and for a free spot. They are answered after all its
// actors have had their frame, a bounded number at a time.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class Actor;
class ActorManager;
class StateHasher;

struct FindEnemyRequest {
  // Gets the nearest opponent that is not hiding, or null. Not called if the requester is gone.
  std::function<void(Actor*)> cb;
  // The requester, whose place and view count. Without one, `pos` and `rangeSQ` do.
  std::optional<int> actorId;
  qz::Point pos;
  double rangeSQ = 0;
  std::optional<int> exId;  // a tag to leave out
};

struct FindHoleRequest {
  // Gets nothing when the target is no opponent. Not called if the requester is gone or dead.
  std::function<void(std::optional<qz::Point>)> cb;
  int tag = 0;              // the requester
  std::optional<int> eTag;  // its target
};

class TargetSearch {
 public:
  explicit TargetSearch(ActorManager& manager) : manager_(manager) {}

  void Add(qz::GroupType askingSide, FindEnemyRequest request);
  void Add(qz::GroupType askingSide, FindHoleRequest request);

  // A living actor has had its frame, and can be found at its present place until Serve.
  void AddCandidate(Actor& actor);
  void Serve(bool isFighting);

  void Hash(StateHasher& hasher) const;

 private:
  struct Candidate {
    Actor* actor;
    qz::Point pos;
  };
  struct Side {
    std::vector<Candidate> candidates;
    std::deque<FindEnemyRequest> vFindEnemyReq;
    std::deque<FindHoleRequest> vFindHoleReq;
  };

  Side& Of(qz::GroupType side) { return side == qz::GroupType::Enemy ? enemy_ : self_; }
  Actor* FindOf(std::optional<int> tag, qz::GroupType side) const;
  void FindEnemy(const FindEnemyRequest& request, qz::GroupType askingSide, const Side& opponents,
                 bool seesFar) const;
  void FindHole(const FindHoleRequest& request, qz::GroupType askingSide) const;

  ActorManager& manager_;
  Side self_;
  Side enemy_;
};

}  // namespace battle
