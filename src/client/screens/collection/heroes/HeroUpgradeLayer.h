// Raises a hero by one star, and shows beforehand how its stats will grow.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/collection/common/StarUpLayer.h"

namespace client {

class HeroUpgradeLayer final : public StarUpLayer {
 public:
  HeroUpgradeLayer(const screen::HeroUpgrade& request, const qz::HeroData& hero);

 private:
  void onEnter() override;
  void ShowGains(Node& panel) override;
  void SendRequest() override;

  qz::HeroData heroData_;  // as it was when the screen opened
};

}  // namespace client
