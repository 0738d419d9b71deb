// The battle of an online room. It shows when the client catches up or waits for turns, rejoins
// after a lost link, and puts the partner's wish to surrender to the vote.
#pragma once

#include "client/battle/BattleEvents.h"
#include "client/battle/scene/BattleSceneBase.h"

namespace battle {
class NetworkDriver;
}  // namespace battle

namespace client {

class WaitingBuffLayer;
class WaitingSyncLayer;

class BattleScene final : public BattleSceneBase {
 public:
  battle::NetworkDriver& GetDriver() const;

 private:
  void InitUI() override;
  void onEnter() override;
  void onExit() override;
  void Update(double dt) override;
  void Start() override;
  void OnWaitingForTurns(bool waiting) override;

  void OnDecided();
  void OnAskingYield(const qz::ASK_YIELD& event);

  NodeRef<WaitingSyncLayer> waitingLayer_;
  WaitingBuffLayer* waitingBuffLayer_ = nullptr;
};

}  // namespace client
