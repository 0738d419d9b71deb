#include "client/screens/pvp/match/BattleReadyLayer.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

// Until then the player may think again without the server knowing.
constexpr double kSendMatchSeconds = 2;

}  // namespace

// The battle it leads back to may be of any kind, so it is named by none.
void BattleReadyLayer::onCreate() {
  QueueLayer::onCreate();
  if (!isReconnect_) return;
  Find<Label>("Text_mode").SetText(qz::w("pvp_rejoin_title"));
  Find<Label>("Text_1").SetText(qz::w("pvp_rejoining"));
}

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
