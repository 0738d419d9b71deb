/*
 * Shows a recorded battle with the figures of all its players, and controls its playback. InitUI
 * fills one set of numbered nodes per player; after that the base keeps the figures current, while
 * the buttons halt the scene or change the director's time scale.
 */
#include "client/battle/hud/BattleVideoUILayer.h"

#include "client/battle/BattleSession.h"
#include "client/battle/hud/panels/WaveBanners.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kTopSpeed = 4;
constexpr double kPortraitScale = 0.6;

}  // namespace

void BattleVideoUILayer::InitUI() {
  BaseUILayer::InitUI();
  for (int playerId = 1; playerId <= qz::gdMng->players.size(); ++playerId) InitPlayer(playerId);
}

void BattleVideoUILayer::InitPlayer(int playerId) {
  const auto Reveal = [&](std::string_view name) -> Node& {
    // The player's number ends the node's name: Node_display becomes Node_display2 for player 2.
    return Find(fmt::format("{}{}", name, playerId)).SetVisible(true);
  };
  const Node& figures = Reveal("Node_display");
  ShowPlayer(playerId, {&figures.Find<Label>("Text_power"), &figures.Find<Label>("Text_tech"),
                        &figures.Find<Label>("Text_income"),
                        &Reveal("CoinLabelNode").Find<Label>("Text_coin"),
                        &Reveal("WoodLabelNode").Find<Label>("Text_wood")});
  AddPortrait(Reveal("Node_owner"), playerId);
  AddPortrait(GetPortraitNode(playerId), playerId).SetScale(kPortraitScale);
}

void BattleVideoUILayer::AddBtnEvent() {
  qz::BtnAddTouch(Find<Button>("Button_setting"), [] { g_MC->OpenModule(screen::Pause{}); });
  qz::BtnAddTouch(Find<Button>("Button_pause"), [this] { TogglePause(); });
  qz::BtnAddTouch(Find<Button>("Button_acc"), [this] { StepSpeed(); });
}

// The reward flag is ignored: a replay gets the plain banner after each wave.
void BattleVideoUILayer::ShowWavePrepare(bool /*showReward*/) { ShowPrepareBanner(*panel_center); }

void BattleVideoUILayer::TogglePause() {
  BattleSceneBase& scene = *BattleSceneBase::GetRunning();
  // The scene holds the state and this layer keeps no copy, so the button follows the scene even
  // if something else has halted it.
  const bool halted = !scene.IsHalted();
  scene.SetHalted(halted);
  // The banners are frozen separately, as they belong to this layer.
  FreezeBanners(halted);
  Find<Button>("Button_pause")
      .SetPicture(halted ? "UI/button/jixu_button.png" : "UI/button/zanting_button.png");
}

void BattleVideoUILayer::StepSpeed() {
  // Doubles up to the top and starts over: 1, 2, 4, then 1 again.
  speed_ = speed_ == kTopSpeed ? 1 : speed_ * 2;
  GetDirector().SetTimeScale(speed_);
  Find<Label>("Text_time_scale").SetText(fmt::format("{}x", speed_));
}

}  // namespace client
