// What the interface of every battle shows, played or watched: the clock and the wave, the Kings'
// health, the players' portraits and figures, banners, and the details of a tapped actor.
#pragma once

#include <array>
#include <string_view>

#include "battle/Sides.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/BattleHud.h"
#include "engine/text/Label.h"
#include "engine/widget/ProgressBar.h"
#include "rules/Constants.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

class BaseUILayer : public BattleHud {
 public:
  static constexpr auto uiId = qz::UIModule::BattleUI;

  void Update(double dt) override;
  void HideComponents(const std::vector<std::string>& names) override;
  void OnUpdateWave(int wave) override { waveLabel_->SetNumber(wave); }
  Node& GetUIRoot() override { return *uiRoot; }
  Node& GetTopPanel() override { return *panel_top; }

 protected:
  // Of menus and panels, in uiRoot.
  static constexpr int kMenuZ = 2;

  // Where one player's figures are shown; any may be null.
  struct PlayerLabels {
    Label* power = nullptr;
    Label* tech = nullptr;
    Label* income = nullptr;
    Label* coin = nullptr;
    Label* wood = nullptr;
  };

  explicit BaseUILayer(std::string_view layout);

  void onCreate() override;
  void onEnter() override;

  // Overrides call the base first.
  virtual void InitUI();
  virtual void AddListeners();
  virtual void AddBtnEvent() = 0;
  // What the clock shows while a wave is fought.
  virtual std::string GetFightingText() const = 0;

  // Keeps these labels up to date from now on.
  void ShowPlayer(int playerId, const PlayerLabels& labels);
  Node& GetPortraitNode(int playerId) const;
  static Node& AddPortrait(Node& holder, int playerId);
  // Stops the banners where they are, or lets them go on.
  void FreezeBanners(bool frozen);

  Node* const uiRoot;
  Node* const panel_top;
  Node* const panel_center;
  Node* const panel_bottom;

 private:
  void InitHpBar(qz::WorldType world, std::string_view frame);
  void UpdateClock();
  void UpdateHpBars();
  void UpdatePurse(int playerId);
  void UpdateBattleData(int playerId);
  void ShowActorDetail(const qz::SHOW_ACTOR_DETAIL& event);

  Node* const magicBanners_;
  Label* const timeLabel_;
  Label* const waveLabel_;
  battle::PerWorld<ProgressBar*> hpBars_;
  std::array<PlayerLabels, qz::kMaxPlayers> vUINodes_;
  NodeRef<> actorDetailDlg_;
};

}  // namespace client
