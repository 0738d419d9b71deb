// twincrowns-fuzz TARGET CORPUS [libFuzzer's options]: fills the corpus with the target's seeds
// and fuzzes it. Given a file in place of the corpus, it runs that input alone.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fuzz/Target.h"

namespace {

const fuzz::Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string_view name = *argc > 2 ? (*argv)[1] : "";
  const auto* found = std::ranges::find(fuzz::kTargets, name, &fuzz::Target::name);
  fuzz::Require(found != std::end(fuzz::kTargets), "the arguments name a target and a corpus");
  chosen = *found;
  std::copy(*argv + 2, *argv + (*argc)--, *argv + 1);
  fuzz::SilenceLogs();

  const std::filesystem::path corpus = (*argv)[1];
  if (is_regular_file(corpus)) return 0;
  create_directories(corpus);
  for (int number = 0; const std::string& seed : chosen->seeds()) {
    std::ofstream(corpus / fmt::format("seed{}", number++)) << seed;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  chosen->run({data, size});
  return 0;
}
