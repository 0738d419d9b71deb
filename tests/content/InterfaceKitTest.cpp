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
  ASSERT_FALSE(styles.empty());
  for (const auto& style : styles.items()) {
    SCOPED_TRACE(style.key());
    EXPECT_TRUE(engine::MakeStyledWidget(style.key()));
  }
}

}  // namespace
