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
// Of the moves for the own King that a view at rest makes before it gives them up.
constexpr int kKingRounds = 3;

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

// A box of the map's space, on the screen.
Rect OnScreen(const MapView& map, const Rect& box) {
  return Rect::Between(map.GetWorldPosFromMapPos(ToPoint(box.origin)),
                       map.GetWorldPosFromMapPos(ToPoint(box.At({1, 1}))));
}

// On the screen, a place with the ring that opens on whoever stands there, whichever way its
// buttons turn; or an area of `size` where no one stands.
Rect PointedBox(const MapView& map, qz::Point mapPoint, Size size,
                const std::optional<MapView::TroopPlace>& place) {
  if (place)
    return OnScreen(map, place->box)
        .Union(RingMenu::GetOpenBox(map.GetWorldPosFromMapPos(place->feet)));
  const double scale = qz::GetAutoScale();
  return {map.GetWorldPosFromMapPos(mapPoint) - Vec2{size.width, size.height} * (scale / 2),
          size * scale};
}

std::optional<Leeway> Measure(const MapView& map, qz::Point mapPoint, Size size,
                              const std::optional<MapView::TroopPlace>& place,
                              const std::vector<Rect>& built) {
  const double scale = qz::GetAutoScale();
  const Rect pointed = PointedBox(map, mapPoint, size, place);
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
    const Rect shown = OnScreen(map, box);
    const double over = *ceiling(shown);
    leeway.mostForBuilt = std::min(leeway.mostForBuilt, over - shown.Top());
    if (shown.Top() > feet)
      leeway.shrink = std::min(leeway.shrink, (over - floor) / (shown.Top() - feet));
  }
  return leeway;
}

// The least room, in screen units, between the screen's side edges and the place pointed at with
// its ring or any box of what was built; below zero where one of them is cut.
double SideRoom(const MapView& map, qz::Point mapPoint, Size size,
                const std::optional<MapView::TroopPlace>& place, const std::vector<Rect>& built) {
  const double width = map.GetSize().width;
  const auto room = [width](const Rect& box) { return std::min(box.Left(), width - box.Right()); };
  double least = room(PointedBox(map, mapPoint, size, place));
  for (const Rect& box : built) least = std::min(least, room(OnScreen(map, box)));
  return least;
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

// Up or down the least that keeps the feet above their floor and the place, then what was built,
// below the interface; out as far as that takes where the screen is too low for both. Up against
// the top, the top wins: a ring opens to the sides below it. False where nothing was measured.
bool Rest(MapView& map, qz::Point mapPoint, Size size,
          const std::optional<MapView::TroopPlace>& place, const std::vector<Rect>& built) {
  std::optional<Leeway> leeway = Measure(map, mapPoint, size, place, built);
  if (!leeway) return false;
  if (leeway->least > leeway->most) {
    MoveUp(map, mapPoint, leeway->most);
    return false;
  }
  if (leeway->least > leeway->mostForBuilt && leeway->shrink < 1) {
    map.SetZoom(
        std::max(map.GetZoom() * leeway->shrink, std::min(LeastReadableZoom(), map.GetZoom())));
    leeway = Measure(map, mapPoint, size, place, built);
    if (!leeway) return false;
  }
  const double most = std::max(leeway->least, std::min(leeway->most, leeway->mostForBuilt));
  MoveUp(map, mapPoint, std::clamp(0.0, leeway->least, most));
  return true;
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
  if (!Rest(map, mapPoint, size, place, built)) return;
  // The view at rest may cut the own King at a side edge or hide his plate under the interface: it
  // moves to show him whole or leave him out, and settles its height again there; it stays so only
  // where the place, its ring and the field keep as clear of the interface and the side edges as
  // they were, and the King is whole or gone.
  const qz::Point rest = map.GetCentre();
  const std::optional<Leeway> before = Measure(map, mapPoint, size, place, built);
  if (!before || HoldingTheKing(map, rest) == rest) return;
  const double inside = SideRoom(map, mapPoint, size, place, built);
  const double zoom = map.GetZoom();
  // A view zoomed out for the field there may bring him in again, further from the edge.
  for (int round = 0; round < kKingRounds; ++round) {
    const qz::Point at = HoldingTheKing(map, map.GetCentre());
    if (at == map.GetCentre()) break;
    map.LookAt(at);
    Rest(map, mapPoint, size, place, built);
  }
  const std::optional<Leeway> after = Measure(map, mapPoint, size, place, built);
  const bool keepsClear = after && after->least <= std::max(0.0, before->least) &&
                          after->most >= std::min(0.0, before->most) &&
                          after->mostForBuilt >= std::min(0.0, before->mostForBuilt) &&
                          SideRoom(map, mapPoint, size, place, built) >= std::min(0.0, inside) &&
                          HoldingTheKing(map, map.GetCentre()) == map.GetCentre();
  if (keepsClear) return;
  map.SetZoom(zoom);
  map.LookAt(rest);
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
