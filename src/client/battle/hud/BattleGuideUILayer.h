// The interface of tutorial battles, whose steps bring its parts in one by one and explain them.
#pragma once

#include "client/battle/hud/PlayerUILayer.h"

namespace client {

class BattleGuideUILayer final : public PlayerUILayer {
 private:
  void AddListeners() override;
  void OnShowCircleMenu(const qz::SHOW_UNIT_MENU& event) override;
  void OnShowHeroMenu(const qz::SHOW_HERO_MENU& event) override;

  void CheckGuide();
  // Each of these lets the guide go on when it is done.
  void BringUpSoldiers();
  void ShowUIUsage(std::string_view control, std::string_view textKey);
};

}  // namespace client
