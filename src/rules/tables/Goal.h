// What a task, an achievement or a portrait asks of the player.
#pragma once

#include <string_view>

#include "rules/Text.h"

namespace qz {

struct Goal {
  // From "kind#count"; a missing number is 0.
  static Goal Parse(std::string_view text) {
    std::vector<int> numbers = SplitIntegers(text);
    numbers.resize(2);
    return {numbers[0], numbers[1]};
  }

  bool operator==(const Goal&) const = default;

  int kind = 0;
  int count = 0;
};

}  // namespace qz
