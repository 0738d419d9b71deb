// twincrowns-bake: turns content/ into the resources that the game loads, or into contact sheets.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bake/Baker.h"
#include "bake/sheet/Previews.h"

namespace {

// Ties a command line option to the method of Previews that serves it and to the names asked for.
// The parser writes into `requests` by reference, so the vector of kinds must not grow once the
// options are added.
struct SheetKind {
  const char* option;
  const char* help;
  std::vector<std::filesystem::path> (bake::Previews::*write)(const std::string&) const;
  std::vector<std::string> requests;
};

// Prints nothing when the bake succeeds without running a step. Errors take precedence over the
// list of steps.
int RunBake(const bake::BakeOptions& options) {
  const bake::BakeReport report = bake::Bake(options);
  if (!report.errors.empty()) {
    fmt::print(stderr, "{}\n", report.errors);
    return EXIT_FAILURE;
  }
  if (!report.stepsRun.empty()) fmt::print("baked {}\n", fmt::join(report.stepsRun, ", "));
  return EXIT_SUCCESS;
}

// Sheets come out in the order of the table, not in that of the command line.
void WriteSheets(const bake::Previews& previews, const std::vector<SheetKind>& kinds) {
  for (const SheetKind& kind : kinds) {
    for (const std::string& prefixes : kind.requests) {
      for (const auto& file : (previews.*kind.write)(prefixes)) fmt::print("{}\n", file.string());
    }
  }
}

}  // namespace

// The try covers the whole body, so an exception from a default or from parsing a colour also ends
// in a message and a failure code.
int main(int argc, char** argv) try {
  bake::BakeOptions options{"content", "build/res", bake::Cache::DefaultFolder(), "/proc/self/exe"};
  bake::SheetOptions sheets{"build/shots"};
  std::string background = sheets.background.ToHex();
  std::vector<SheetKind> kinds = {
      {"--sheet", "Show the pictures whose names start so", &bake::Previews::Pictures},
      {"--lineup", "Show the rigs whose names start so, at rest", &bake::Previews::LineUp},
      {"--strip", "Show their clips; RIGS:CLIPS for only some", &bake::Previews::Strips},
      {"--waves", "Show the sounds whose names start so", &bake::Previews::Waves},
  };

  CLI::App app("Bakes the game's content. Asked for contact sheets, it writes only those.");
  // Has to precede the options, which take this setting over when they are added; the help then
  // shows the values set above.
  app.option_defaults()->always_capture_default();
  app.add_option("--content", options.content, "The sources");
  app.add_option("--output", options.output, "Where the resources go");
  app.add_option("--cache", options.cache, "Where results are kept between bakes");
  for (SheetKind& kind : kinds) app.add_option(kind.option, kind.requests, kind.help);
  app.add_option("--shots", sheets.folder, "Where contact sheets go");
  app.add_option("--zoom", sheets.zoom, "Their magnification")->check(CLI::PositiveNumber);
  app.add_option("--background", background, "Their background colour");
  CLI11_PARSE(app, argc, argv);

  // Options such as --zoom alone do not count as a request, so they still lead to a bake.
  if (std::ranges::all_of(kinds, [](const SheetKind& kind) { return kind.requests.empty(); })) {
    return RunBake(options);
  }
  // Parsed only here, so a malformed background does not stop a plain bake.
  sheets.background = bake::Color::Parse(background);
  WriteSheets(bake::Previews(options.content, options.cache, sheets), kinds);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
