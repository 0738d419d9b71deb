#include "client/screens/pvp/match/BattleReadyLayer.h"

#include "client/player/UserDataManager.h"

namespace client {
namespace {

// Until then the player may think again without the server knowing.
constexpr double kSendMatchSeconds = 2;

}  // namespace

void BattleReadyLayer::onEnter() {
  QueueLayer::onEnter();
  After(isReconnect_ ? 0 : kSendMatchSeconds, [this] {
    if (!IsClosed()) SendMatchReq();
  });
}

int BattleReadyLayer::GetSignedCount() const {
  return g_User->GetBattleData(qz::BattleKind::Single).num;
}

}  // namespace client
