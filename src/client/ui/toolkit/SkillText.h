// The description of a hero skill, with the values of a star in place of its placeholders.
#pragma once

#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace qz {

// Values fill the placeholders in the order in which those stand, whatever their numbers. Each of
// the `next` values follows its value after an arrow.
void AddHeroSkillText(engine::RichText& paragraph, std::string text,
                      const std::vector<std::string>& values,
                      const std::vector<std::string>& next = {});

}  // namespace qz
