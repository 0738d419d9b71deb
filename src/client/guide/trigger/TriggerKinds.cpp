#include "client/guide/trigger/TriggerKinds.h"

#include <algorithm>
#include <numeric>

#include "battle/GameDataManager.h"
#include "client/app/EventDispatcher.h"
#include "client/app/Events.h"
#include "client/battle/BattleSession.h"
#include "client/guide/BattleControls.h"
#include "client/guide/GuideManager.h"
#include "client/guide/trigger/TriggerBase.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/ui/toolkit/Scaling.h"
#include "engine/scene/Director.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr double kWinDelay = 0.5;
constexpr double kWaveCallSeconds = 3;

using CameraMove = std::function<void(MapView& map, std::function<void()> onArrival)>;

void RunCameraMove(TriggerBase& trigger, double preDelay, bool autoPause, CameraMove move) {
  const auto onArrival = trigger.WhileAlive([autoPause, id = trigger.GetID()] {
    if (autoPause) guide::PauseBattle(false);
    g_Triggers->SendEvent({.eType = qz::ConditionType::ViewportMoveOver, .triggerId = id});
  });
  trigger.After(preDelay, [autoPause, onArrival, move = std::move(move)] {
    MapView* map = guide::GetBattleMap();
    if (!map) return;
    if (autoPause) guide::PauseBattle(true);
    move(*map, onArrival);
  });
}

// Around the armies in a view of the whole battle, in design units: below the top strip and the
// figures under it, and elsewhere.
constexpr CGameTileMap::Insets kArmyMargin{140, 12};

// A framing's floor that leaves the map's filling the screen as the only one.
constexpr double kNoFurtherThanTheMap = 0;

// A view of the whole map's height or width, on a screen of any shape, as far as the figures stay
// readable.
double ZoomOf(ViewPortScaleTrigger::ScaleType type, Size map) {
  using enum ViewPortScaleTrigger::ScaleType;
  const double usual = MapView::GetDefaultZoom();
  const double readable = guide::LeastReadableZoom();
  if (type == MaxHeight) return std::max(SceneSize().height / map.height, readable);
  if (type == MaxWidth) return std::max(SceneSize().width / map.width, readable);
  return usual;
}

// Each world's army whole, as one box, the own world's first.
std::vector<Rect> ArmiesToWatch(const MapView& map) {
  std::vector<Rect> armies;
  std::vector<qz::WorldType> worlds(std::begin(qz::kWorlds), std::end(qz::kWorlds));
  if (qz::gdMng && qz::gdMng->room.selfWorld)
    std::ranges::stable_partition(
        worlds, [](qz::WorldType world) { return world == *qz::gdMng->room.selfWorld; });
  for (const qz::WorldType world : worlds) {
    const std::vector<Rect> army = map.GetArmy(world);
    if (army.empty()) continue;
    armies.push_back(
        std::accumulate(army.begin(), army.end(), army.front(),
                        [](const Rect& all, const Rect& one) { return all.Union(one); }));
  }
  return armies;
}

}  // namespace

void DispatchEventTrigger::Active(TriggerBase& trigger) const { trigger.After(delay, dispatch); }

void EnableMapTrigger::Active(TriggerBase& /*trigger*/) const {
  if (MapView* map = guide::GetBattleMap()) map->SetIsTouchable(touchable);
}

void ForceGuideTrigger::Active(TriggerBase& /*trigger*/) const { g_Guide->CheckForceGuide(); }

void GamePauseTrigger::Active(TriggerBase& trigger) const {
  trigger.After(delay, [this] { guide::PauseBattle(pause); });
}

void GameWinTrigger::Active(TriggerBase& trigger) const {
  trigger.After(kWinDelay, [] {
    if (!qz::gdMng || !qz::gdMng->room.selfWorld) return;
    qz::gdMng->SetLoser(qz::GetOtherWorld(*qz::gdMng->room.selfWorld));
  });
}

void GuideContinueTrigger::Active(TriggerBase& trigger) const {
  trigger.After(delay, [] { qz::dispatchEvent(qz::GUIDE_CONTINUE{}); });
}

void GuideTrigger::Active(TriggerBase& trigger) const {
  trigger.After(delay, [this] { GuideManager::H_StartGuideGroup(groupSerial); });
}

void ShowTargetTrigger::Active(TriggerBase& /*trigger*/) const { BattleTargetUI::Show(targetType); }

void TroopTrigger::Active(TriggerBase& /*trigger*/) const {
  if (qz::gdMng) qz::gdMng->waves.SetTimeInterval(kWaveCallSeconds);
}

void ViewPortMoveTrigger::Active(TriggerBase& trigger) const {
  RunCameraMove(trigger, preDelay, autoPause, [this](MapView& map, const auto& onArrival) {
    if (moveType == qz::MapMoveType::Pos) {
      map.HighlightPos(guide::HoldingTheKing(map, pos), MapView::kPanSpeed, onArrival);
    } else {
      map.Highlight(moveType, onArrival);
    }
  });
}

void ViewPortScaleTrigger::Active(TriggerBase& trigger) {
  RunCameraMove(trigger, preDelay, autoPause, [this](MapView& map, const auto& onArrival) {
    // The whole height is there to show the battle: every army on the map whole, from the nearest
    // view that holds them, no further out than the map's whole height or width filling the screen,
    // on a screen of any shape. Where even that cannot hold them all, as on a tall screen, the
    // player's own army stays whole and the other loses at the far edge: armies cut at both edges
    // showed him a piece of each fight.
    if (const auto armies = ArmiesToWatch(map);
        scaleType == ScaleType::MaxHeight && !armies.empty()) {
      const double scale = qz::GetAutoScale();
      map.FrameOver(armies, kNoFurtherThanTheMap,
                    {kArmyMargin.top * scale, kArmyMargin.side * scale}, time, onArrival);
      return;
    }
    if (!anchor) anchor = map.GetCentre();
    // A view that the zoom leaves cutting the own King at its edge leans on to hold him.
    map.ZoomTo(ZoomOf(scaleType, map.GetPiexlSize()), time, *anchor, [&map, onArrival] {
      map.HighlightPos(guide::HoldingTheKing(map, map.GetCentre()), MapView::kPanSpeed, onArrival);
    });
  });
}

}  // namespace client
