/*
 * Runs each step whose stamp no longer matches its inputs, and several steps may run at once. A
 * stamp under .stamps in the output folder holds a digest of the inputs and the names of the
 * resources made. RunIfStale compares, runs, deletes what is no longer made and writes the stamp
 * last; Bake gathers the names of the steps that ran and the error text.
 */
#include "bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

// What a step's last run saw and made.
struct Stamp {
  std::string inputs;
  std::set<std::string> resources;
};

// Stored where the digest goes, so that the comparison in RunIfStale fails and the step runs
// again.
constexpr const char* kUnfinished = "unfinished";

Stamp ReadStamp(const fs::path& file) {
  if (!fs::exists(file)) return {};
  const auto lines = Split(ReadFile(file), "\n");
  if (lines.empty()) return {};
  return {lines.front(), {lines.begin() + 1, lines.end()}};
}

void WriteStamp(const fs::path& file, const Stamp& stamp) {
  WriteFile(file, fmt::format("{}\n{}\n", stamp.inputs, fmt::join(stamp.resources, "\n")));
}

// Size and modification time stand for the contents, which are not read, so a touched file makes
// its step stale.
std::string DescribeFile(const fs::path& file, const fs::path& name) {
  return fmt::format("{} {} {}\n", name.string(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

std::string DigestInputs(const BakeOptions& options, const Step& step) {
  std::string inputs = options.program.empty() ? "" : DescribeFile(options.program, "program");
  for (const auto& folder : step.inputs) {
    for (const auto& file : ListFiles(options.content / folder)) {
      inputs += DescribeFile(file, file.lexically_relative(options.content));
    }
  }
  return Digest(inputs);
}

// False when there was nothing to do.
bool RunIfStale(const BakeOptions& options, const Step& step) {
  const fs::path stampFile = options.output / ".stamps" / step.name;
  Stamp last = ReadStamp(stampFile);
  // Digested before the run, so a file edited while the step works differs from the stamp at the
  // next bake.
  const std::string inputs = DigestInputs(options, step);
  const auto exists = [&](const std::string& name) { return fs::exists(options.output / name); };
  if (last.inputs == inputs && std::ranges::all_of(last.resources, exists)) return false;

  StepContext context(options.content, options.output, Cache(options.cache));
  try {
    step.run(context);
  } catch (const std::exception&) {
    // A failed step may have written some files already: keeping old and new names together lets
    // the next good run delete whichever it does not make.
    last.resources.insert(context.written().begin(), context.written().end());
    WriteStamp(stampFile, {kUnfinished, last.resources});
    throw;
  }
  for (const auto& resource : last.resources) {
    if (!context.written().contains(resource)) fs::remove(options.output / resource);
  }
  WriteStamp(stampFile, {inputs, context.written()});
  return true;
}

}  // namespace

BakeReport Bake(const BakeOptions& options, const std::vector<Step>& steps) {
  BakeReport report;
  std::mutex reportMutex;
  try {
    if (!fs::is_directory(options.content)) throw BakeError(options.content, "is not a folder");
    ParallelFor(steps.size(), [&](std::size_t index) {
      if (!RunIfStale(options, steps[index])) return;
      const std::scoped_lock lock(reportMutex);
      report.stepsRun.push_back(steps[index].name);
    });
  } catch (const BakeError& error) {
    report.errors = error.what();
  }
  // Steps finish in no fixed order.
  std::ranges::sort(report.stepsRun);
  return report;
}

}  // namespace bake
