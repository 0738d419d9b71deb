// Reads JSON sources, in which comments are allowed. Both functions throw BakeError.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/core/Files.h"

namespace bake {

nlohmann::json ReadJson(const fs::path& file);
void CheckJson(const fs::path& file);

}  // namespace bake
