// Waits for the next opponent of an arena run.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/pvp/match/QueueLayer.h"

namespace client {

class BattleArenaReadyLayer final : public QueueLayer {
 public:
  explicit BattleArenaReadyLayer(const screen::BattleArenaReady& request)
      : QueueLayer(request.kId, request.roomType), lineup_(request.roles) {}

 private:
  void onEnter() override;
  int GetSignedCount() const override;
  std::vector<int> GetArenaLineup() const override { return lineup_; }
  bool IsCommitted() const override { return false; }
  void LockCancelButton() override;

  // Copied from the request, so the layer does not depend on the request living on. GetArenaLineup
  // returns a further copy, which a caller may change without touching this one.
  std::vector<int> lineup_;
};

}  // namespace client
