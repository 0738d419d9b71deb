/*
 * Turns each report into a Problem, logs it if its description is new, and then passes it to the
 * watchers through a signal.
 */
#include "engine/core/Problems.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"

namespace engine {
namespace {

// Built on first use, so that it is ready whichever caller comes first, even during static
// initialisation.
Signal<const Problem&>& Watchers() {
  static Signal<const Problem&> watchers;
  return watchers;
}

std::string_view NameOf(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::MissingPicture:
      return "missing picture";
    case ProblemKind::MissingAnimation:
      return "missing animation";
    case ProblemKind::MissingSound:
      return "missing sound";
    case ProblemKind::MissingFont:
      return "missing font";
    case ProblemKind::MissingGlyph:
      return "missing glyph";
    case ProblemKind::MissingControl:
      return "missing control";
    case ProblemKind::MissingText:
      return "missing text";
    case ProblemKind::MissingStyle:
      return "missing style";
    case ProblemKind::BrokenFile:
      break;
  }
  return "broken file";
}

}  // namespace

std::string Problem::Describe() const { return fmt::format("{}: {}", NameOf(kind), detail); }

void ReportProblem(ProblemKind kind, std::string_view detail) {
  // Grows for the whole run; kind and detail together make the key, so one name missing both as a
  // sound and as a font is logged twice.
  static std::set<std::string> logged;
  const Problem problem{kind, std::string(detail)};
  if (const auto [line, isNew] = logged.insert(problem.Describe()); isNew) LogWarning("{}", *line);
  // Outside the condition, so that repeats reach the watchers too.
  Watchers().Emit(problem);
}

Token WatchProblems(std::function<void(const Problem&)> watcher) {
  return Watchers().Connect(std::move(watcher));
}

}  // namespace engine
