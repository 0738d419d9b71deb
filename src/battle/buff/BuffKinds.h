// The table of buff kinds: the class that serves each buff type.
#pragma once

#include <memory>

#include "battle/buff/BuffBase.h"

namespace battle {

// A type without a class of its own gives a plain BuffBase, which only shows its effect.
std::shared_ptr<BuffBase> MakeBuff(Actor& actor, const qz::BuffInfo& info, BuffSource source);

}  // namespace battle
