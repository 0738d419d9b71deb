/*
 * Loads a battle layout, pins its three panels to the window and keeps the players' figures
 * current. Clock, purses and Kings' health are read from qz::gdMng in every Update; power, income,
 * tech and farms are redrawn when an event names their player. InitUI has to run before
 * AddListeners and AddBtnEvent, since handlers use the controls it finds or makes. A player's
 * figures appear once ShowPlayer has stored the labels for them.
 */
#include "client/battle/hud/BaseUILayer.h"

#include <cmath>

#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/panels/HeroDetailDlg.h"
#include "client/battle/hud/panels/MagicBannerLayer.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

// Behind the layout, so that a banner does not cover the controls.
constexpr int kMagicBannerZ = -1;
constexpr int kLayoutZ = 1;
constexpr double kDetailHeight = 70;

// Rounds down, so that a purse of 99.9 reads 99 and does not promise a coin that is still to come.
// A null label is skipped, which lets callers leave out figures they have no place for.
void ShowFloor(Label* label, double value) {
  if (label) label->SetNumber(std::llround(std::floor(value)));
}

// On a wide screen it widens, so that the controls in its corners stay out of the fight.
void PinPanel(Node& panel, qz::UIPosVertical side) {
  // The panel is scaled too, so the scene's width is divided by the scale first: 1200 at a scale
  // of 1.5 gives a panel 800 wide, which covers 1200 again.
  qz::KeepPlaced(panel, [&panel] {
    panel.SetSize({SceneSize().width / qz::GetAutoScale(), qz::kDesignSize.height});
  });
  qz::SetAutoScale(panel, qz::UIPosHorizontal::Left, side);
}

}  // namespace

// Members are initialised in the order of their declaration, so uiRoot has added the layout before
// the Find calls search it. InitUI is left to onCreate, because a virtual call from here would not
// reach a subclass.
BaseUILayer::BaseUILayer(std::string_view layout)
    : uiRoot(&AddChild(LoadLayout(layout), kLayoutZ)),
      panel_top(&Find("Panel_top")),
      panel_center(&Find("Panel_center")),
      panel_bottom(&Find("Panel_bottom")),
      magicBanners_(&AddChild(Make<Node>(), kMagicBannerZ)),
      timeLabel_(&Find<Label>("Text_time")),
      waveLabel_(&Find<Label>("Text_wave")) {}

void BaseUILayer::onCreate() {
  InitUI();
  // Fills the clock at once; otherwise it would keep the layout's own text until the first Update.
  UpdateClock();
}

void BaseUILayer::onEnter() {
  AddListeners();
  AddBtnEvent();
}

void BaseUILayer::InitUI() {
  uiRoot->SetSize(GetSize());
  PinPanel(*panel_top, qz::UIPosVertical::Top);
  PinPanel(*panel_center, qz::UIPosVertical::Center);
  PinPanel(*panel_bottom, qz::UIPosVertical::Bottom);
  InitHpBar(qz::WorldType::Left, "Image_left_hp");
  InitHpBar(qz::WorldType::Right, "Image_right_hp");
}

void BaseUILayer::InitHpBar(qz::WorldType world, std::string_view frame) {
  // Somebody without a seat sees the left bar red.
  const bool isOwn = world == qz::gdMng->room.selfWorld.value_or(qz::WorldType::Right);
  // Looked up inside its frame, as both frames hold a bar of the same name.
  hpBars_[world] = &Find(frame).Find<ProgressBar>("Bar_hp");
  hpBars_[world]->SetPicture(isOwn ? "UI/battle/lvse_jianbiantiao.png"
                                   : "UI/battle/hongse_jianbiantiao.png");
}

void BaseUILayer::AddListeners() {
  AddCustomEvent<qz::SHOW_ACTOR_DETAIL>(
      [this](const qz::SHOW_ACTOR_DETAIL& event) { ShowActorDetail(event); });

  // Generic, because the four events are different types that share just a playerId.
  const auto OnBattleDataUpdate = [this](const auto& event) { UpdateBattleData(event.playerId); };
  AddCustomEvent<qz::UPDATE_POWER>(OnBattleDataUpdate);
  AddCustomEvent<qz::UPDATE_TECH>(OnBattleDataUpdate);
  AddCustomEvent<qz::UPDATE_FARM>(OnBattleDataUpdate);
  AddCustomEvent<qz::UPDATE_INCOME>(OnBattleDataUpdate);

  AddCustomEvent<qz::WAVE_END>([this] {
    ShowWavePrepare(true);
    // GetCurWave still gives the wave that was fought, so after wave 3 the label reads 4.
    OnUpdateWave(qz::gdMng->waves.GetCurWave() + 1);
  });
  AddCustomEvent<qz::SHOW_MAGIC_BANNER>(
      [this](const qz::SHOW_MAGIC_BANNER& cast) { magicBanners_->Add<MagicBannerLayer>(cast); });
}

void BaseUILayer::HideComponents(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (Node* control = uiRoot->TryFind(name)) control->SetVisible(false);
  }
}

void BaseUILayer::ShowPlayer(int playerId, const PlayerLabels& labels) {
  // Player numbers start at 1 and slots at 0; at() throws for a number outside the array. The
  // labels are stored first because both updates read them back from the slot.
  vUINodes_.at(playerId - 1) = labels;
  UpdateBattleData(playerId);
  UpdatePurse(playerId);
}

Node& BaseUILayer::GetPortraitNode(int playerId) const {
  return panel_top->Find(fmt::format("Node_head_{}", playerId));
}

Node& BaseUILayer::AddPortrait(Node& holder, int playerId) {
  const battle::BattlePlayerInfo& player = qz::gdMng->players[playerId];
  return holder.AddChild(qz::CreatePortrait(player.head, player.star));
}

void BaseUILayer::FreezeBanners(bool frozen) {
  // Banners hang in two places: those of the waves in the centre panel, those of magic in their
  // own node.
  panel_center->SetFrozen(frozen);
  magicBanners_->SetFrozen(frozen);
}

void BaseUILayer::Update(double /*dt*/) {
  UpdateClock();
  for (int playerId = 1; playerId <= qz::gdMng->players.size(); ++playerId) UpdatePurse(playerId);
  UpdateHpBars();
}

void BaseUILayer::UpdateClock() {
  const battle::WaveClock& waves = qz::gdMng->waves;
  if (waves.IsPreparing()) {
    // Rounds up, so 0.2 seconds left still reads 1, and 0 appears only when the time is out.
    timeLabel_->SetNumber(std::llround(std::ceil(waves.GetTimeInterval())));
  } else {
    timeLabel_->SetText(GetFightingText());
  }
}

void BaseUILayer::UpdateHpBars() {
  for (const qz::WorldType world : qz::kWorlds) {
    // Without a King the bar keeps its last value.
    if (const battle::King* king = qz::gdMng->ActorMng(world).FindKing()) {
      hpBars_[world]->SetPercent(king->GetHpPercentage());
    }
  }
}

void BaseUILayer::UpdatePurse(int playerId) {
  const PlayerLabels& labels = vUINodes_.at(playerId - 1);
  ShowFloor(labels.coin, qz::gdMng->economy[playerId].coinNum);
  ShowFloor(labels.wood, qz::gdMng->economy[playerId].woodNum);
}

void BaseUILayer::UpdateBattleData(int playerId) {
  const PlayerLabels& labels = vUINodes_.at(playerId - 1);
  const battle::PlayerBattleData& data = qz::gdMng->economy[playerId];
  ShowFloor(labels.power, data.iTotalPower);
  ShowFloor(labels.income, data.iCoinReward);
  // Farms before the slash, tech level after it: 3 farms at level 2 read 3/2.
  if (labels.tech) labels.tech->SetText(fmt::format("{}/{}", data.farmNum, data.techLvl));
}

void BaseUILayer::ShowActorDetail(const qz::SHOW_ACTOR_DETAIL& event) {
  // The old panel goes whatever the event holds, so an event without a selection, or one for a
  // dead or missing fighter, just closes it.
  actorDetailDlg_.Remove();
  if (!event.selection) return;
  const qz::ActorSelection& actor = *event.selection;
  const battle::Actor* fighter = qz::gdMng->ActorMng(actor.world).FindFighter(actor.tag);
  if (!fighter || fighter->IsDead()) return;

  Owned<ActorDetailDlg> panel =
      actor.type == qz::ActorType::Hero ? Make<HeroDetailDlg>() : Make<ActorDetailDlg>();
  panel->SetData(actor.tag, actor.world);
  Node& shown = uiRoot->AddChild(std::move(panel), kMenuZ);
  // In the middle of the bottom edge of whatever shape the window takes while it is open.
  qz::KeepPlaced(shown, [&shown] {
    // Read anew at each placing, since the scale may change with the window.
    const double scale = qz::GetAutoScale();
    shown.SetScale(scale).SetPosition(SceneSize().width / 2, kDetailHeight * scale);
  });
  actorDetailDlg_ = shown;
}

}  // namespace client
