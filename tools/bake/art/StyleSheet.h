// CSS, split into what the SVG renderer can take and what involves variables, which it cannot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/art/Palette.h"

namespace bake {

struct StyleSheet {
  struct ClassRule {
    std::string className;
    Declarations declarations;
  };

  void Add(std::string_view css);

  Declarations palette;               // the variables of ":root"
  std::vector<ClassRule> classRules;  // that set or use variables: applied element by element
  std::string plainRules;
};

}  // namespace bake
