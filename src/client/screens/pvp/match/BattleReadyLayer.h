// Waits for a ranked 1v1 opponent. It is also the way back into any battle that is still running.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/pvp/match/QueueLayer.h"

namespace client {

class BattleReadyLayer final : public QueueLayer {
 public:
  explicit BattleReadyLayer(const screen::BattleReady& request)
      : QueueLayer(request.kId, qz::RoomType::Single), isReconnect_(request.isReconnect) {}

 private:
  void onCreate() override;
  void onEnter() override;
  int GetSignedCount() const override;

  bool isReconnect_;
};

}  // namespace client
