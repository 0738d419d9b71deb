/*
 * Gives the debris unlock its hero: the figure and name plate, the request with its reply, and the
 * points where trail and flash start. LoadPanel comes first in onCreate, because the later calls
 * look up nodes of its layout. A successful reply leads through OnReply to the flight, and its end
 * to Announce.
 */
#include "client/screens/collection/heroes/HeroUnlockDlg.h"

#include "client/net/NetManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/HeroProto.pb.h"

namespace client {

void HeroUnlockDlg::onCreate() {
  LoadPanel("HeroUnlockDlg");
  ShowFigure(Find("Node_figure"), heroInfo_);
  ShowHeroNamePlate(Find<Sprite>("Image_Item"), heroInfo_);
  Offer(heroInfo_.unlock);
}

void HeroUnlockDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<qz::RequestID::HeroUnlock>(
      [this](const war::SyntheticHeroResponse& reply) { OnReply(reply.state()); }));
}

Vec2 HeroUnlockDlg::GetTrailStart() const {
  return uiRoot->ToLocal(Find("Node_figure").GetWorldPosition());
}

Vec2 HeroUnlockDlg::GetFlashPoint() const {
  constexpr Vec2 kAboveMiddle{0, 110};
  // The offset is added after the conversion, so it counts in uiRoot's own units.
  return uiRoot->ToLocal(Find("Node_subject").GetWorldPosition()) + kAboveMiddle;
}

void HeroUnlockDlg::SendRequest() {
  war::SyntheticHeroRequest request;
  request.set_hid(heroInfo_.id);
  g_Net->Send<qz::RequestID::HeroUnlock>(request);
}

void HeroUnlockDlg::Announce() {
  g_MC->OpenModule(screen::Unlocked{.type = qz::ActorType::Hero, .id = heroInfo_.id});
}

}  // namespace client
