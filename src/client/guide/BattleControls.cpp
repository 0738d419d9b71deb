#include "client/guide/BattleControls.h"

#include <limits>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "client/app/EventDispatcher.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/menus/RingMenu.h"
#include "client/battle/hud/panels/ActorDetailDlg.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/BattleTargetUI.h"
#include "client/ui/toolkit/Scaling.h"

namespace client::guide {
namespace {

// From the feet, in the map's space.
constexpr Rect kBody{{-30, -20}, {60, 110}};
constexpr Rect kFarmerBody{{-30, -15}, {60, 95}};

// Between a place the player is asked to use and what stands over the field at the top.
constexpr double kTopGap = 8;
// Between an area that a speech is about and the screen's bottom edge.
constexpr double kBottomGap = 8;

// Of the usual zoom.
constexpr double kLeastReadableZoom = 0.6;

// Between the own King and the screen's side edges, in design units.
constexpr double kKingMargin = 8;

// Each wave banner holds all of its groups, from its opening to its removal.
constexpr const char* kAnnouncement = "Node_reward";

void CollectOwnArmy(const Node& node, std::vector<Rect>& army) {
  for (const Node* child : node.GetChildren()) {
    const auto* view = dynamic_cast<const ActorView*>(child);
    if (!view) {
      CollectOwnArmy(*child, army);
      continue;
    }
    const battle::ActorBase& actor = view->GetActor();
    if (view->IsShown() && actor.IsLocalPlayers() && actor.GetType() != qz::ActorType::King) {
      army.push_back(view->GetWorldTransform().Bounds(kBody));
    }
  }
}

// The farmers are figures of the map alone, standing where the battle puts its farmers.
void CollectOwnFarmers(const MapView& map, std::vector<Rect>& army) {
  const battle::GameDataManager& battle = *qz::gdMng;
  if (!battle.room.playerId) return;
  const int playerId = *battle.room.playerId;
  for (int farmer = 1; farmer <= battle.economy[playerId].farmNum; ++farmer) {
    const std::optional<battle::MapSpot> spot = battle.gameMap.GetFarmerPos(playerId, farmer);
    if (!spot) continue;
    const qz::Point low = spot->pos + qz::Point{kFarmerBody.Left(), kFarmerBody.Bottom()};
    const qz::Point high = spot->pos + qz::Point{kFarmerBody.Right(), kFarmerBody.Top()};
    army.push_back(Rect::Between(map.GetWorldPosFromMapPos(low), map.GetWorldPosFromMapPos(high)));
  }
}

// How far up the screen, in screen units, the map may move: the least and the most for the place
// pointed at, and the most for what was built; and the share of the zoom that holds both.
struct Leeway {
  double least;
  double most;
  double mostForBuilt = std::numeric_limits<double>::infinity();
  double shrink = 1;
};

std::optional<Leeway> Measure(const MapView& map, qz::Point mapPoint, Size size,
                              const std::optional<MapView::TroopPlace>& place,
                              const std::vector<Rect>& built) {
  const double scale = qz::GetAutoScale();
  const auto onScreen = [&map](const Rect& box) {
    return Rect::Between(map.GetWorldPosFromMapPos(ToPoint(box.origin)),
                         map.GetWorldPosFromMapPos(ToPoint(box.At({1, 1}))));
  };
  const Vec2 centre = map.GetWorldPosFromMapPos(mapPoint);
  // A place with the ring that opens on whoever stands there, whichever way its buttons turn.
  const Rect pointed =
      place
          ? onScreen(place->box).Union(RingMenu::GetOpenBox(map.GetWorldPosFromMapPos(place->feet)))
          : Rect{centre - Vec2{size.width, size.height} * (scale / 2), size * scale};
  // Of the feet, which keep above the floor of the ring that opens on whoever stands there; or of
  // an area where no one stands, on which no ring opens, and which keeps on the screen.
  const double feet = place ? map.GetWorldPosFromMapPos(place->feet).y : pointed.Bottom();
  const double floor = place ? RingMenu::GetLowestFeet() : kBottomGap * scale;
  const auto ceiling = [scale](const Rect& box) -> std::optional<double> {
    const std::optional<double> top = FreeFieldTop(box);
    return top ? std::optional(*top - kTopGap * scale) : std::nullopt;
  };
  const std::optional<double> top = ceiling(pointed);
  if (!top) return std::nullopt;
  Leeway leeway{.least = floor - feet, .most = *top - pointed.Top()};
  for (const Rect& box : built) {
    const Rect shown = onScreen(box);
    const double over = *ceiling(shown);
    leeway.mostForBuilt = std::min(leeway.mostForBuilt, over - shown.Top());
    if (shown.Top() > feet)
      leeway.shrink = std::min(leeway.shrink, (over - floor) / (shown.Top() - feet));
  }
  return leeway;
}

// In the map's space, the world's King with his plate, where the view shows him between its sides.
std::optional<Rect> ShownWhole(const MapView& map, qz::WorldType world) {
  const std::optional<Rect> king = map.GetKingReach(world);
  const Rect view = map.GetViewAt(map.GetCentre());
  if (!king || king->Left() < view.Left() || king->Right() > view.Right()) return std::nullopt;
  return king;
}

// By `distance` screen units, as far as the map's edges allow.
void MoveUp(MapView& map, qz::Point mapPoint, double distance) {
  if (distance == 0) return;
  // The screen's distance for one step of the map's height.
  const double perStep = map.GetWorldPosFromMapPos(mapPoint + qz::Point{0, 1}).y -
                         map.GetWorldPosFromMapPos(mapPoint).y;
  if (perStep <= 0) return;
  map.LookAt(map.GetCentre() - qz::Point{0, distance / perStep});
}

}  // namespace

void PauseBattle(bool pause) {
  if (BattleSceneBase::GetRunning()) qz::gdMng->SetPause(pause);
}

MapView* GetBattleMap() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  return scene ? &scene->GetMap() : nullptr;
}

std::vector<Rect> GetOwnArmy() {
  std::vector<Rect> army;
  if (const MapView* map = GetBattleMap()) {
    CollectOwnArmy(*map, army);
    CollectOwnFarmers(*map, army);
  }
  return army;
}

std::vector<Rect> GetGoals() {
  std::vector<Rect> goals;
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene || !scene->GetHud()) return goals;
  for (const Node* child : scene->GetHud()->GetTopPanel().GetChildren()) {
    if (const auto* goal = dynamic_cast<const BattleTargetUI*>(child)) {
      goals.push_back(goal->GetRowsBox());
    }
  }
  return goals;
}

double LeastReadableZoom() { return kLeastReadableZoom * MapView::GetDefaultZoom(); }

void KeepInTheField(qz::Point mapPoint, Size size) {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene || !qz::gdMng->room.playerId || !qz::gdMng->room.selfWorld) return;
  MapView& map = scene->GetMap();
  const std::optional<MapView::TroopPlace> place =
      map.GetTroopPlace(*qz::gdMng->room.playerId, mapPoint);
  // Where the player is asked to build, the field he builds in counts, with what he has built on
  // it.
  const std::vector<Rect> built =
      place ? map.GetField(*qz::gdMng->room.playerId) : std::vector<Rect>{};
  std::optional<Leeway> leeway = Measure(map, mapPoint, size, place, built);
  if (!leeway) return;
  // Up against the top, the top wins: a ring opens to the sides below it.
  if (leeway->least > leeway->most) return MoveUp(map, mapPoint, leeway->most);
  if (leeway->least > leeway->mostForBuilt && leeway->shrink < 1) {
    map.SetZoom(
        std::max(map.GetZoom() * leeway->shrink, std::min(LeastReadableZoom(), map.GetZoom())));
    leeway = Measure(map, mapPoint, size, place, built);
    if (!leeway) return;
  }
  const double most = std::max(leeway->least, std::min(leeway->most, leeway->mostForBuilt));
  MoveUp(map, mapPoint, std::clamp(0.0, leeway->least, most));
  // A view zoomed out may bring the own King in at a side edge: he comes in whole or goes, by a
  // move along the width alone, which leaves every height the rest has found.
  const std::optional<Rect> king = map.GetKingReach(*qz::gdMng->room.selfWorld);
  if (!king || !map.GetViewAt(map.GetCentre()).Intersects(*king) ||
      ShownWhole(map, *qz::gdMng->room.selfWorld))
    return;
  if (const qz::Point held = HoldingTheKing(map, map.GetCentre()); held.y == map.GetCentre().y)
    map.LookAt(held);
}

qz::Point HoldingTheKing(const MapView& map, qz::Point centre) {
  if (!qz::gdMng || !qz::gdMng->room.selfWorld) return centre;
  const std::optional<Rect> king = map.GetKingReach(*qz::gdMng->room.selfWorld);
  if (!king) return centre;
  const double scale = qz::GetAutoScale();
  const double zoom = map.GetZoom();
  const double margin = kKingMargin * scale;
  const auto onScreen = [&](qz::Point at) {
    return Rect::Between(map.GetWorldPosAt(ToPoint(king->origin), at),
                         map.GetWorldPosAt(ToPoint(king->At({1, 1})), at));
  };
  const auto isWhole = [&](qz::Point at) {
    const Rect shown = onScreen(at);
    const std::optional<double> top = FreeFieldTop(shown);
    return top && shown.Left() >= margin && shown.Right() <= map.GetSize().width - margin &&
           shown.Bottom() >= 0 && shown.Top() <= *top - kTopGap * scale &&
           map.GetViewAt(at).Contains(ToVec2(centre));
  };
  const Rect view = map.GetViewAt(centre);
  if (!view.Intersects(*king)) return centre;
  if (isWhole(centre)) return centre;
  // Whole: in from the edge that cuts him, and down from under the interface.
  qz::Point whole = centre;
  const double inset = margin / zoom;
  if (king->Left() < view.Left() + inset) whole.x -= view.Left() + inset - king->Left();
  if (king->Right() > view.Right() - inset) whole.x += king->Right() - (view.Right() - inset);
  const Rect shown = onScreen(whole);
  if (const std::optional<double> top = FreeFieldTop(shown))
    whole.y += std::max(0.0, shown.Top() - (*top - kTopGap * scale)) / zoom;
  if (isWhole(whole)) return whole;
  // Out: past him, on the side away from the map's edge that he stands by.
  const bool onTheLeft = king->Center().x < view.Center().x;
  const qz::Point out{
      onTheLeft ? king->Right() + view.size.width / 2 : king->Left() - view.size.width / 2,
      centre.y};
  if (!map.GetViewAt(out).Intersects(*king) && map.GetViewAt(out).Contains(ToVec2(centre)))
    return out;
  return centre;
}

bool IsAnnouncing() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene) return false;
  return scene->TryFind(kAnnouncement) != nullptr;
}

std::vector<Rect> GetActorPanels() {
  std::vector<Rect> panels;
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene || !scene->GetHud()) return panels;
  for (const Node* child : scene->GetHud()->GetUIRoot().GetChildren()) {
    if (dynamic_cast<const ActorDetailDlg*>(child) && child->IsShown())
      panels.push_back(child->GetWorldBox());
  }
  return panels;
}

void ClearActorPanelFrom(const Rect& area, const Node* target) {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene || !scene->GetHud()) return;
  for (const Node* child : scene->GetHud()->GetUIRoot().GetChildren()) {
    if (!dynamic_cast<const ActorDetailDlg*>(child) || !child->IsShown()) continue;
    if (target && target->IsWithin(*child)) continue;
    if (child->GetWorldBox().Intersects(area)) qz::dispatchEvent(qz::SHOW_ACTOR_DETAIL{});
    return;
  }
}

}  // namespace client::guide
