// The one place where dangling references and broken files are reported. The game logs them and
// goes on; under the test driver they fail the test.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Token.h"

namespace engine {

enum class ProblemKind {
  MissingPicture,
  MissingAnimation,  // a skeleton, one of its clips, a frame sheet or a particle effect
  MissingSound,
  MissingFont,
  MissingGlyph,
  MissingControl,
  MissingText,
  MissingStyle,
  BrokenFile,  // absent when it must exist, unreadable or malformed
};

struct Problem {
  ProblemKind kind;
  std::string detail;  // names the thing and, when known, the file that asked for it

  std::string Describe() const;  // "missing picture: UI/icon/wood_icon.png"
};

// Each distinct problem is logged once; watchers hear of it every time.
void ReportProblem(ProblemKind kind, std::string_view detail);
Token WatchProblems(std::function<void(const Problem&)> watcher);

}  // namespace engine
