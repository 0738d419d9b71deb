/*
 * Builds a control from each shipped style and loads each layout beside it, so that a mistake in
 * these files shows up without opening the screens that use them.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "support/Folders.h"
#include "support/engine/EngineTest.h"

namespace {

using InterfaceKitTest = test::EngineTest;

// The driver fails the test on any unknown property, base style, picture or font.
TEST_F(InterfaceKitTest, EveryStyleMakesAControl) {
  std::ifstream file(test::SourceFolder() / "content/layouts/styles.json");
  const auto styles = nlohmann::json::parse(file, /*cb=*/nullptr, /*allow_exceptions=*/true,
                                            /*ignore_comments=*/true);
  // Without this an empty file would pass, as the loop would have nothing to check.
  ASSERT_FALSE(styles.empty());
  for (const auto& style : styles.items()) {
    SCOPED_TRACE(style.key());
    EXPECT_TRUE(engine::MakeStyledWidget(style.key()));
  }
}

TEST_F(InterfaceKitTest, EveryLayoutLoads) {
  for (const auto& file :
       std::filesystem::directory_iterator(test::SourceFolder() / "content/layouts")) {
    const std::string name = file.path().stem();
    // The styles share the folder but are no layout; the test above covers them.
    if (file.path().extension() != ".json" || name == "styles") continue;
    SCOPED_TRACE(name);
    engine::LoadLayout(name);
  }
}

}  // namespace
