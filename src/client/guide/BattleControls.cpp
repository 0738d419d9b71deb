#include "client/guide/BattleControls.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/menus/RingMenu.h"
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

void KeepInTheField(qz::Point mapPoint, Size size) {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene) return;
  const std::optional<double> ceiling = FreeFieldTop();
  if (!ceiling) return;
  MapView& map = scene->GetMap();
  const double scale = qz::GetAutoScale();
  const double centre = map.GetWorldPosFromMapPos(mapPoint).y;
  const double top = centre + size.height / 2 * scale;
  const double bottom = centre - size.height / 2 * scale;
  // Up against both, the top wins: a ring opens to the sides below it.
  const double over = top + kTopGap * scale - *ceiling;
  const double under = RingMenu::GetLowestCentre() - bottom;
  const double shift = over > 0 ? over : std::min(under, -over);
  if (shift <= 0) return;
  // The screen's distance for one step of the map's height.
  const double perStep = map.GetWorldPosFromMapPos(mapPoint + qz::Point{0, 1}).y -
                         map.GetWorldPosFromMapPos(mapPoint).y;
  if (perStep <= 0) return;
  map.LookAt(map.GetCentre() + qz::Point{0, (over > 0 ? shift : -shift) / perStep});
}

bool IsAnnouncing() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene) return false;
  return scene->TryFind(kAnnouncement) != nullptr;
}

}  // namespace client::guide
