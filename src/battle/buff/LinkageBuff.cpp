/*
 * Reads the buff's value as a percentage chance and, when the draw does not exceed it, adds the
 * row's custom_data ids as buffs.
 */
#include "battle/buff/LinkageBuff.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/buff/BuffManager.h"
#include "rules/tables/BuffInfoManager.h"

namespace battle {

void LinkageBuff::OnWork(Actor* other) {
  if (!other || battle_.random(100) > GetValue()) return;
  battle_.BuffMng().AddBuffs(*other, GetTriggerBuffId(), AsSource());
}

const std::vector<int>& LinkageBuff::GetTriggerBuffId() const { return info_.custom_data; }

}  // namespace battle
