// One of the four cards of the mission map: the mission's picture and name, stamped or locked.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace qz {
struct MissionInfo;
}  // namespace qz

namespace client {

class MissionCard final : public Sprite {
 public:
  static constexpr double kRestScale = 0.7;

  // Cards count from 1; the odd ones stand on the left.
  explicit MissionCard(int number);

  // Null hides the card.
  void Fill(const qz::MissionInfo* mission);
  const qz::MissionInfo* GetMission() const { return mission_; }
  // `isReady` tells whether the card is to react to a touch now.
  void OnChosen(std::function<bool()> isReady, std::function<void()> handler);

 private:
  const qz::MissionInfo* mission_ = nullptr;
  Node& face_;
  Widget& button_;
};

}  // namespace client
