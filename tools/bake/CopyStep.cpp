/*
 * Copies files whose bytes need no change into the game's folders, following one table that also
 * tells Steps.cpp which folders to watch.
 */
#include "bake/CopyStep.h"

#include "bake/core/BakeError.h"
#include "bake/core/Json.h"

namespace bake {
namespace {

struct Copy {
  const char* from;
  const char* to;
  const char* extension = nullptr;  // in place of the source's
};

constexpr Copy kCopies[] = {
    {"tables", "Config"},  {"texts", "Config"}, {"effects", "Config"},
    {"layouts", "Layout"}, {"maps", "Map"},     {"particles", "Effect", ".plist"},
};

// Keeps the path below the source folder: particles/fire/smoke.json becomes
// Effect/fire/smoke.plist. The JSON check goes by the source's extension, not by the one that
// replaces it.
void CopyFile(StepContext& context, const Copy& copy, const fs::path& file) {
  if (file.extension() == ".json") CheckJson(file);
  fs::path resource = copy.to / file.lexically_relative(context.content() / copy.from);
  if (copy.extension) resource.replace_extension(copy.extension);
  context.Write(resource.string(), ReadFile(file));
}

}  // namespace

std::vector<std::string> CopiedFolders() {
  std::vector<std::string> folders;
  for (const Copy& copy : kCopies) folders.emplace_back(copy.from);
  return folders;
}

void CopyContent(StepContext& context) {
  for (const Copy& copy : kCopies) {
    for (const fs::path& file : ListFiles(context.content() / copy.from)) {
      Blaming(file.string(), [&] { CopyFile(context, copy, file); });
    }
  }
}

}  // namespace bake
