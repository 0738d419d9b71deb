// The three careers that beat one another in a circle, as an index into tables.
#pragma once

#include <array>
#include <optional>

#include "rules/enums/BattleEnums.h"

namespace battle {

// Saber, Archer, Caster.
template <typename Value>
using ByCareer = std::array<Value, 3>;

// Nothing for a career outside the circle.
constexpr std::optional<int> CareerIndex(qz::CareerType career) {
  switch (career) {
    case qz::CareerType::Saber:
      return 0;
    case qz::CareerType::Archer:
      return 1;
    case qz::CareerType::Caster:
      return 2;
    default:
      return std::nullopt;
  }
}

}  // namespace battle
