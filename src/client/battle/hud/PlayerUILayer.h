// The interface of a battle that is played: it adds the controls that command, the menus that they
// and the actors open, the countdown to each wave and the warning that the King is under attack.
#pragma once

#include "client/battle/hud/BaseUILayer.h"

namespace client {

class HeroButton;
class HitWarning;
class RingMenu;
class SoldierTray;
class TechButton;

class PlayerUILayer : public BaseUILayer {
 public:
  void Update(double dt) override;
  void ShowWavePrepare(bool showReward) override;

 protected:
  PlayerUILayer() : BaseUILayer("BattleFightUILayer") {}

  void InitUI() override;
  void AddListeners() override;
  void AddBtnEvent() override;
  std::string GetFightingText() const override;

  // Without a request, each closes the ring that is open.
  virtual void OnShowCircleMenu(const qz::SHOW_UNIT_MENU& event);
  virtual void OnShowHeroMenu(const qz::SHOW_HERO_MENU& event);

  SoldierTray* soldierTray = nullptr;
  HeroButton* heroBtn = nullptr;
  TechButton* upTechBtn = nullptr;

 private:
  void InitStatistics();
  void InitPortraits();

  void UpdateCountdown();
  void UpdateNetwork();
  void ShowSignal(int strength);
  void ShowUIMessage(const qz::SHOW_UI_MSG& event);
  template <class Menu>
  void ShowRing(const std::optional<qz::ActorMenuRequest>& request);
  // A ring goes as its actor falls or leaves, as the actor's panel does.
  void CloseRingOfFallen();
  void ShowTechMenu();
  void OnChatBtnClicked();

  HitWarning* hitEffect_ = nullptr;
  NodeRef<RingMenu> circleMenu_;
  int ringActorTag_ = 0;  // in the own world
  double checkNetworkTime_ = 0;
  bool bShowingStart_ = false;  // the countdown of this preparation has begun
};

}  // namespace client
