#include "client/battle/scene/BattleSceneBase.h"

#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/LoadBattle.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/panels/WaveBanners.h"
#include "client/battle/scene/BattleAnnouncer.h"
#include "client/battle/scene/EntryFlash.h"
#include "client/battle/view/Stage.h"
#include "client/guide/BattleControls.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/SkeletonUnit.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr int kHudZOrder = 101;
constexpr int kFlashZOrder = 102;
constexpr double kFastPanSpeed = 1500;
constexpr double kTourRestSeconds = 1;
// In screen units, between what stands on the map for a while and the interface around it.
constexpr double kHudClearance = 12;

}  // namespace

BattleSceneBase::BattleSceneBase()
    : GameSceneBase(qz::SceneType::Battle),
      battle_(*qz::gdMng),
      driver_(battle::MakeDriver(battle_)) {}

BattleSceneBase::~BattleSceneBase() = default;

BattleSceneBase* BattleSceneBase::GetRunning() {
  return dynamic_cast<BattleSceneBase*>(GameSceneBase::GetRunning());
}

void BattleSceneBase::SetHalted(bool halted) {
  halted_ = halted;
  map_->SetFrozen(halted);
}

void BattleSceneBase::MapMove(const std::vector<qz::Point>& points,
                              std::function<void()> callback) {
  const double speed = kFastPanSpeed * qz::GetAutoScale();
  std::vector<Action> tour;
  for (std::size_t leg = 1; leg < points.size(); ++leg) {
    const qz::Point goal = points[leg];
    tour.push_back(Call([=, this] { map_->HighlightPos(goal, speed); }));
    tour.push_back(
        Delay(MapView::GetHighlightTime(points[leg - 1], goal, speed) + kTourRestSeconds));
  }
  tour.push_back(Call([this, callback = std::move(callback)] {
    map_->SetIsTouchable(true);
    if (callback) callback();
  }));
  map_->SetIsTouchable(false);
  Run(Sequence(std::move(tour)));
}

void BattleSceneBase::CureKing(int playerId) {
  const qz::WorldType world = qz::GetWorldByPlayerId(playerId);
  if (battle::King* king = battle_.ActorMng(world).FindKing()) king->Cure();
  if (uiLayer_ && battle_.room.selfWorld == world) uiLayer_->HideComponents({"Button_cure"});
}

void BattleSceneBase::onCreate() {
  map_ = &Add<MapView>(battle_);
  map_->LookAt(GetStartingView());
  announcer_ = std::make_unique<BattleAnnouncer>(*this);
  battle_.SetObserver(announcer_.get());
  battle::BuildBattle(battle_);
  AddFirstFarmers();
  InitUI();
  // After the interface has taken the new shape, whose top the King keeps clear of.
  qz::KeepPlaced(*this, [this] {
    if (IsKingBetweenTheSides()) HoldTheKing();
    map_->PlaceBillboards(CoveredByHud());
  });
  if (battle_.IsPreparing()) OnWaveEnd();
  map_->GetStage().Present(0, 0);
}

void BattleSceneBase::onEnter() {
  GameSceneBase::onEnter();
  AddTouch();
  AddCustomEvent<qz::UPDATE_FARM>([this](const auto& event) { AddFarmer(event.playerId); });
  AddCustomEvent<qz::WAVE_END>([this] { OnWaveEnd(); });
}

void BattleSceneBase::onExit() {
  battle_.SetObserver(nullptr);
  GameSceneBase::onExit();
}

void BattleSceneBase::Update(double dt) {
  GameSceneBase::Update(dt);
  const bool standsStill = halted_ || (IsPause() && ObeysPause());
  if (!standsStill) driver_->Update(dt);
  map_->GetStage().Present(standsStill ? 0 : dt, driver_->GetFrameFraction());
}

qz::Point BattleSceneBase::GetStartingView() const {
  return MapView::GetHomeView(battle_.room.selfWorld.value_or(qz::WorldType::Left));
}

void BattleSceneBase::AddFirstFarmers() { AddFarmer(*battle_.room.playerId); }

Owned<Node> BattleSceneBase::MakeHud() const {
  return g_MC->GetScreens().Build(screen::BattleUI{});
}

void BattleSceneBase::InitUI() {
  if (Owned<Node> hud = MakeHud()) {
    uiLayer_ = dynamic_cast<BattleHud*>(&AddChild(std::move(hud), kHudZOrder));
  }
}

// Each picture and word of the interface, but for the bands and veils that cross the whole screen
// for a moment, of which the wave banners may count, as they stand while they show. What reaches
// below the bottom edge, as the soldier slots do while they wait or slide in, counts from that
// edge, where they come to rest.
std::vector<Rect> BattleSceneBase::CoveredByHud(std::initializer_list<const Node*> besides,
                                                Banners banners) const {
  std::vector<Rect> boxes;
  if (!uiLayer_) return boxes;
  const double widest = GetSize().width / 2;
  const auto widen = [](Rect box) {
    return Rect{box.origin - Vec2{kHudClearance, kHudClearance},
                {box.size.width + 2 * kHudClearance, box.size.height + 2 * kHudClearance}};
  };
  std::vector<const Node*> nodes{uiLayer_};
  while (!nodes.empty()) {
    const Node* node = nodes.back();
    nodes.pop_back();
    if (std::ranges::count(besides, node)) continue;
    for (const Node* child : node->GetChildren()) nodes.push_back(child);
    if (banners == Banners::Count && node->GetName() == kWaveBannerName && node->IsShown()) {
      boxes.push_back(widen(node->GetWorldBox()));
    }
    const bool draws = dynamic_cast<const Sprite*>(node) || dynamic_cast<const Label*>(node);
    Rect box = node->GetWorldBox();
    if (!draws || box.size.width > widest) continue;
    box.origin.y = std::max(box.origin.y, 0.0);
    boxes.push_back(widen(box));
  }
  return boxes;
}

void BattleSceneBase::HoldTheKing(double seconds) {
  // Until the scene runs, there is no interface to measure. A battle with no goal opens on its
  // seat's home view, which shows the King clear, and where its boards stand whole.
  if (GetRunning() != this || !battle_.room.selfWorld || guide::GetGoals().empty()) return;
  if (map_->HasActions() || map_->IsFraming()) return;
  const qz::Point from = map_->GetCentre();
  const qz::Point held = guide::HoldingTheKing(*map_, from);
  // A King under the interface is still better than none: the view never leaves him for it.
  const std::optional<Rect> king = map_->GetKingReach(*battle_.room.selfWorld);
  if (held == from || !king || !map_->GetViewAt(held).Intersects(*king)) return;
  if (seconds <= 0) return map_->LookAt(held);
  map_->HighlightPos(held, qz::Distance(from, held) / seconds);
}

// A King that the view cuts at a side edge was left there by the player, who looks elsewhere.
bool BattleSceneBase::IsKingBetweenTheSides() const {
  if (!battle_.room.selfWorld) return false;
  const std::optional<Rect> king = map_->GetKingReach(*battle_.room.selfWorld);
  const Rect view = map_->GetViewAt(map_->GetCentre());
  return king && king->Left() >= view.Left() && king->Right() <= view.Right();
}

bool BattleSceneBase::ShowsWorld(qz::WorldType world) const {
  return battle_.room.selfWorld == world;
}

void BattleSceneBase::Start() {
  bStart_ = true;
  AddChild(Make<EntryFlash>([this] { didEnter(); }), kFlashZOrder);
  G_SoundUtil->PlayMusic(sound::kBattleMusic);
}

void BattleSceneBase::AddTouch() {
  SetTouchListener({.ended = [this](const Touch& touch) {
    if (!g_MC->GetEnableUI() || !MapView::IsTap(touch)) return;
    if (battle::FocusNode* focus = battle_.focus.GetFocusNode()) {
      focus->DoFocus(ToPoint(touch.start));
    }
  }});
}

void BattleSceneBase::AddFarmer(int playerId) {
  if (!ShowsWorld(qz::GetWorldByPlayerId(playerId))) return;
  map_->AddFarmer(playerId, battle_.economy[playerId].farmNum);
}

void BattleSceneBase::OnWaveEnd() {
  for (const qz::WorldType world : qz::kWorlds) {
    if (ShowsWorld(world)) map_->CreateTroopTip(world);
  }
}

// The verdict is fixed already; this only delays the result. A King never leaves his battle.
// The camera crosses the field to the fallen King, in view whichever side it stood on.
void BattleSceneBase::ShowKingsFall(battle::King& king) {
  map_->LiftFog();
  map_->HighlightPos(king.GetPosition(), kFastPanSpeed, [this, &king] {
    king.Collapse();
    auto& light = map_->GetTileMap().AddAt<SkeletonUnit>(ToVec2(king.GetPosition()),
                                                         std::string(kKingsLight));
    light.SetZOrder(qz::InMapZOrder::Top);
    light.PlayAni("animation", false).OnComplete([this, &king](const std::string&) {
      battle_.SetLoser(king.GetWorldType());
    });
  });
}

}  // namespace client
