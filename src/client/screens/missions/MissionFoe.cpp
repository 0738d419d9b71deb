#include "client/screens/missions/MissionFoe.h"

#include "client/app/Services.h"
#include "client/battle/view/AnimationComponent.h"
#include "rules/GameTables.h"

namespace client {

void ShowMissionFoe(Node& spot, const qz::MissionInfo& mission) {
  spot.RemoveAllChildren();
  if (mission.monster_plan.empty()) return;
  const qz::ActorInfo* foe =
      qz::Tables().actors.GetMonsterInfo(mission.monster_plan.back().monster_id);
  if (!foe || !foe->model) return;

  auto& figure = spot.AddChild(MakeAnimationComponent(foe->ani_type, foe->image));
  // Whatever its size in battle, the figure fits the box of its spot.
  const Size room = spot.GetSize();
  figure.SetScale(foe->scale *
                  std::min(room.width / foe->model->width, room.height / foe->model->height));
  figure.PlayAnimation("stand");
}

}  // namespace client
