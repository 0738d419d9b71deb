// Reads the JSON text of one effect table; docs/effects.md describes the format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/effect/EffectInfo.h"

namespace battle {

// A row with a missing, misspelt or ill-typed field is reported and left out.
std::vector<EffectInfo> ReadEffectTable(const std::string& text,
                                        const std::function<void(const std::string&)>& report);

}  // namespace battle
