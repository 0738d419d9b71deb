// A fixture that bakes a test's own sources and shows them in the engine.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "bake/Workshop.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "support/engine/Driver.h"

namespace test {

class BakedTest : public ::testing::Test {
 protected:
  engine::Scene& Open() {
    engine::DirectorConfig config = OffscreenConfig();
    config.resourceFolder = shop.Baked();
    return director.emplace(config).ReplaceScene(engine::Make<engine::Scene>());
  }

  // The colour on the screen at that point of the scene, each channel rounded to one hex digit.
  std::string ColorAt(engine::Vec2 point) {
    const engine::Vec2 pixel = director->GetViewport().SceneToPixels().Apply(point);
    const engine::Color color =
        director->CaptureScreen().value().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    const auto digit = [](int channel) { return std::lround(channel / 17.0); };
    return fmt::format("#{:x}{:x}{:x}", digit(color.r), digit(color.g), digit(color.b));
  }

  Workshop shop;
  Driver driver;
  std::optional<engine::Director> director;
};

}  // namespace test
