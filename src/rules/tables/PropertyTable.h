// A number for each of an actor's stats.
#pragma once

#include <array>

#include "rules/enums/BattleEnums.h"

namespace qz {

class PropertyTable {
 public:
  static constexpr bool IsProperty(Property property) {
    return ToInt(property) >= 1 && ToInt(property) <= kPropertyCount;
  }

  constexpr double& operator[](Property property) { return values_[ToInt(property) - 1]; }
  constexpr double operator[](Property property) const { return values_[ToInt(property) - 1]; }
  constexpr bool operator==(const PropertyTable&) const = default;

  // The values in the order of Property.
  constexpr auto begin() const { return values_.begin(); }
  constexpr auto end() const { return values_.end(); }

 private:
  std::array<double, kPropertyCount> values_{};
};

}  // namespace qz
