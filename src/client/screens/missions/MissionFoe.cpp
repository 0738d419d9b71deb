#include "client/screens/missions/MissionFoe.h"

#include "client/app/Services.h"
#include "client/battle/view/AnimationComponent.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// Whatever its size in battle, the figure is shown to fit this box.
constexpr Size kRoom{150, 130};

}  // namespace

void ShowMissionFoe(Node& spot, const qz::MissionInfo& mission) {
  spot.RemoveAllChildren();
  if (mission.monster_plan.empty()) return;
  const qz::ActorInfo* foe =
      qz::Tables().actors.GetMonsterInfo(mission.monster_plan.back().monster_id);
  if (!foe || !foe->model) return;

  auto& figure = spot.AddChild(MakeAnimationComponent(foe->ani_type, foe->image));
  figure.SetScale(foe->scale *
                  std::min(kRoom.width / foe->model->width, kRoom.height / foe->model->height));
  figure.PlayAnimation("stand");
}

}  // namespace client
