// A fixture with an offscreen director, an empty running scene and a driver.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "support/engine/Driver.h"

namespace test {

class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(engine::DirectorConfig config = OffscreenConfig())
      : director(std::move(config)), scene(director.ReplaceScene(engine::Make<engine::Scene>())) {}

  Driver driver;
  engine::Director director;
  engine::Scene& scene;
};

}  // namespace test
