/*
 * Keeps what a bought actor has cost, its level and the wave it was built in, and turns them into
 * a refund. Init has to run first, because it takes the price and the wave that GetRefund relies
 * on; GainLevel adds to the same price.
 */
#include "battle/actor/Troop.h"

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"

namespace battle {

Troop* Troop::From(ActorBase* actor) {
  const bool isTroop = actor && (actor->GetType() == qz::ActorType::Soldier ||
                                 actor->GetType() == qz::ActorType::Hero);
  return isTroop ? static_cast<Troop*>(actor) : nullptr;
}

void Troop::Init(qz::ActorInfo data) {
  Actor::Init(std::move(data));
  iPower_ = GetData().cost;
  iBornWave_ = GetBattle().waves.GetCurWave();
}

double Troop::GetRefund() const {
  // Built for 100 and upgraded for 60, it returns 160 in its own wave and 80 afterwards.
  return iBornWave_ == GetBattle().waves.GetCurWave() ? iPower_ : iPower_ / 2;
}

void Troop::BeSold() {
  ReleaseTile();
  // Both optionals are dereferenced below, so a troop lacking either skips this.
  if (GetBelongPlayerId() && GetTroopTileId()) {
    GetBattle().gameMap.SetTroopTileInUse(*GetBelongPlayerId(), *GetTroopTileId(), std::nullopt);
  }
  SetForceRemove();
  SetRemove(true);
}

void Troop::GainLevel(double cost) {
  ++iLevel_;
  iPower_ += cost;
}

bool Troop::HasMenu() const { return IsLocalPlayers() && GetBattle().IsPreparing(); }

bool Troop::ShowsDetail() const { return IsLocalPlayers() || !GetBattle().room.bShowFog; }

void Troop::Hash(StateHasher& hasher) const {
  Actor::Hash(hasher);
  hasher.Add(iLevel_, iPower_, iBornWave_);
}

}  // namespace battle
