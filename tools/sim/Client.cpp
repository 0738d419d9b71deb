/*
 * Runs a battle at a display rate of its own and collects hashes of its state. ShowForATurn
 * updates the driver frame by frame, the battle calls back into OnGameFrame, and FindDivergence
 * compares what was noted there.
 */
#include "sim/Client.h"

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "battle/actor/ActorManager.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/LoadBattle.h"

namespace sim {

Client::Client(std::unique_ptr<battle::GameDataManager> battle, double framesPerSecond)
    : battle_(std::move(battle)), frameTime_(1 / framesPerSecond) {
  battle_->SetObserver(this);
  battle::BuildBattle(*battle_);
  driver_ = battle::MakeDriver(*battle_);
}

Client::~Client() = default;

void Client::ShowForATurn() {
  // The rest below one frame stays in due_: with turns of 0.75 and frames of 0.5, the calls show
  // 1, 2, 1, 2 frames.
  for (due_ += qz::TurnLength; due_ >= frameTime_; due_ -= frameTime_) driver_->Update(frameTime_);
}

std::optional<int> Client::FindDivergence(const Client& other) const {
  const auto [ours, theirs] = std::ranges::mismatch(hashes_, other.hashes_);
  // A list that merely ends sooner is no difference.
  const bool turnsDiffer = ours != hashes_.end() && theirs != other.hashes_.end();
  const bool verdictsDiffer =
      HasVerdict() && other.HasVerdict() && verdictHash_ != other.verdictHash_;
  if (!turnsDiffer && !verdictsDiffer) return std::nullopt;
  // With ten equal hashes on both sides and unlike verdicts, this gives 11, the deciding turn.
  return static_cast<int>(ours - hashes_.begin()) + 1;
}

void Client::OnGameFrame() {
  if (HasVerdict()) return;
  if (battle_->outcome.GetLoser()) {
    verdictHash_ = battle_->GetStateHash();
  } else if (battle_->GetFrameCount() % qz::GameFramesPerLocksetpTurn == 0) {
    hashes_.push_back(battle_->GetStateHash());
    TapAround();
  }
}

// Each player looks at other things, which must not matter.
void Client::TapAround() {
  const auto& actors = battle_->ActorMng(qz::WorldType::Left).GetAllActors();
  actors[(hashes_.size() + battle_->room.playerId.value_or(0)) % actors.size()]->OnTouchEnded();
}

}  // namespace sim
