/*
 * Parses JSON and turns the parser's exceptions into BakeErrors that name the file; CheckJson
 * parses for those errors alone.
 */
#include "bake/core/Json.h"

#include <nlohmann/json.hpp>

#include "bake/core/BakeError.h"

namespace bake {

nlohmann::json ReadJson(const fs::path& file) {
  return Blaming(file.string(), [&] {
    return nlohmann::json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/true,
                                 /*ignore_comments=*/true);
  });
}

void CheckJson(const fs::path& file) { ReadJson(file); }

}  // namespace bake
