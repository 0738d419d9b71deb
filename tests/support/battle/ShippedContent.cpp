/*
 * Loads the baked content once and shares it, but reads an action file anew at each call.
 */
#include "support/battle/ShippedContent.h"

#include "support/Folders.h"

namespace test {

const battle::Content& ShippedContent() {
  static const auto content = battle::Content::Load(ResourceFolder());
  return *content;
}

battle::AIFileData ShippedAIFile(const std::string& name) {
  return battle::LoadAIFile(ResourceFolder() / "AI" / (name + ".ai")).data.value();
}

}  // namespace test
