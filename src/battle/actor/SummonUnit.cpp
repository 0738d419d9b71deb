#include "battle/actor/SummonUnit.h"

#include "battle/StateHasher.h"
#include "battle/actor/ActorManager.h"

namespace battle {
namespace {

constexpr double kFatalLoss = -999999;

}  // namespace

void SummonUnit::Init(qz::ActorInfo data) {
  life_ = data.life.value_or(0);
  summonerTag_ = data.summonerTag;
  Actor::Init(std::move(data));
}

// The loss goes through the queue, so a shield keeps the summon alive for as long as it holds.
void SummonUnit::Update(double dt) {
  Actor::Update(dt);
  if (IsDead()) return;
  life_ -= dt;
  if (life_ <= 0 || IsSummonerDead()) ChangeHp(kFatalLoss, true);
}

bool SummonUnit::IsSummonerDead() const {
  const ActorBase* summoner = GetManager().FindActorByTag(summonerTag_);
  return summoner && summoner->IsDead();
}

void SummonUnit::Hash(StateHasher& hasher) const {
  Actor::Hash(hasher);
  hasher.Add(life_, summonerTag_);
}

}  // namespace battle
