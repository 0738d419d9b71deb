// Raises a hero skill by one star, and shows beforehand how its values will grow.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/collection/common/StarUpLayer.h"

namespace client {

class SkillUpgradeLayer final : public StarUpLayer {
 public:
  SkillUpgradeLayer(const screen::SkillUpgrade& request, const qz::SkillData& skill);

 private:
  void onEnter() override;
  void ShowGains(Node& panel) override;
  void SendRequest() override;

  qz::SkillData skillData_;  // as it was when the screen opened
};

}  // namespace client
