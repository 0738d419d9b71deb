// Asks whether to spend debris and gold on a new passive or active skill.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/collection/common/DebrisUnlockDlg.h"
#include "rules/tables/SkillInfo.h"

namespace client {

class SkillUnlockDlg final : public DebrisUnlockDlg {
 public:
  SkillUnlockDlg(const screen::SkillUnlock& request, const qz::HeroSkillInfo& skill)
      : DebrisUnlockDlg(request.kId, request.iconPos), levelInfo_(skill) {}

 private:
  void onCreate() override;
  void onEnter() override;
  void SendRequest() override;
  void PlayUnlockAnim() override;
  void Announce() override;

  const qz::HeroSkillInfo& levelInfo_;
};

}  // namespace client
