/*
 * Counts the actors that are attacking; the world fights while the count is above 0.
 */
#include "battle/core/FightState.h"

#include <algorithm>

#include "battle/StateHasher.h"

namespace battle {
namespace {

constexpr int kEndedCount = -1000;

}  // namespace

void FightState::StartFighting(qz::GroupType group, qz::Point pos) {
  Count(1);
  pos_[qz::ToInt(group)] = pos;
}

void FightState::EndFighting() {
  count_ = kEndedCount;
  bStart_ = false;
  pos_ = {};
}

std::optional<qz::Point> FightState::GetFightPos(qz::GroupType group) const {
  return bStart_ ? pos_[qz::ToInt(group)] : std::nullopt;
}

void FightState::Hash(StateHasher& hasher) const { hasher.Add(bStart_, count_, pos_[0], pos_[1]); }

void FightState::Count(int delta) {
  // After EndFighting a start gives -999, which is lifted to 0, so it takes another start to begin
  // a fight.
  count_ = std::max(count_ + delta, 0);
  bStart_ = count_ > 0;
}

}  // namespace battle
