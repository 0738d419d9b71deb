/*
 * Keeps the handle of the last effect and starts another only once that handle no longer yields
 * one.
 */
#include "battle/buff/ReflectBuff.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/effect/EffectManager.h"
#include "rules/tables/BuffInfoManager.h"

namespace battle {

void ReflectBuff::OnWork() {
  const Actor* actor = GetActor();
  if (actor && !pEffect_.Get()) pEffect_ = battle_.EffMng().ShowOnActor(info_.effect_id, *actor);
}

}  // namespace battle
