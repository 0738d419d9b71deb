/*
 * Keeps weak references, so that holding a buff does not prolong its life.
 */
#include "battle/buff/HeldBuffs.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "battle/buff/BuffManager.h"

namespace battle {

void HeldBuffs::Give(ActorBase& actor, std::span<const int> ids, BuffSource source, bool force) {
  for (const int id : ids) {
    if (BuffBase* buff = actor.GetBattle().BuffMng().AddBuff(actor, id, source, force)) Hold(*buff);
  }
}

void HeldBuffs::Hold(BuffBase& buff) {
  // Dead references go first, so the list does not grow with buffs that have come and gone.
  std::erase_if(buffs_, [](const auto& held) { return held.expired(); });
  buffs_.push_back(buff.weak_from_this());
}

void HeldBuffs::Remove() {
  for (const auto& held : buffs_) {
    if (const auto buff = held.lock()) buff->SetRemove();
  }
  buffs_.clear();
}

}  // namespace battle
