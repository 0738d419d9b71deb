#include "client/guide/BattleControls.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/ActorView.h"

namespace client::guide {
namespace {

// From the feet, in the map's space.
constexpr Rect kBody{{-30, -20}, {60, 110}};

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
  if (const MapView* map = GetBattleMap()) CollectOwnArmy(*map, army);
  return army;
}

bool IsAnnouncing() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene) return false;
  return scene->TryFind(kAnnouncement) != nullptr;
}

}  // namespace client::guide
