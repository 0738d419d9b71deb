// The showcase of a hero or a unit that has just been unlocked.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"
#include "rules/tables/ActorInfo.h"

namespace client {

class AnimationComponent;

class UnlockedDlg final : public BaseDlg {
 public:
  UnlockedDlg(const screen::Unlocked& request, const qz::ActorInfo& actor)
      : BaseDlg(request.kId), actor_(actor) {}

 private:
  void onCreate() override;
  void PlayEnterAni() override;
  void DidEnter() override;

  const qz::ActorInfo& actor_;
  AnimationComponent* figure_ = nullptr;
};

}  // namespace client
