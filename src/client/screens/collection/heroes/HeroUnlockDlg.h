// Asks whether to spend debris and gold on a new hero.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/collection/common/DebrisUnlockDlg.h"
#include "rules/tables/ActorInfo.h"

namespace client {

class HeroUnlockDlg final : public DebrisUnlockDlg {
 public:
  HeroUnlockDlg(const screen::HeroUnlock& request, const qz::ActorInfo& hero)
      : DebrisUnlockDlg(request.kId, request.iconPos), heroInfo_(hero) {}

 private:
  void onCreate() override;
  void onEnter() override;
  void SendRequest() override;
  void Announce() override;
  // The trail leaves from the hero's feet; the flash plays above its middle.
  Vec2 GetTrailStart() const override;
  Vec2 GetFlashPoint() const override;

  const qz::ActorInfo& heroInfo_;
};

}  // namespace client
