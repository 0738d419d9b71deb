// The fixture of the engine's own tests: a scene of 400 x 300 on the sample content.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "support/engine/EngineTest.h"
#include "support/engine/SampleContent.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << point.x << ", " << point.y; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

MATCHER_P2(IsAt, x, y, "") { return (arg - Vec2{x, y}).Length() < 1e-6; }

// Declared ahead of the director, which may still write to the log as it ends.
struct EventLog {
  std::vector<std::string> log;
};

class SampleTest : protected test::SampleContent, protected EventLog, public test::EngineTest {
 protected:
  SampleTest() : EngineTest(GetConfig()) {}

  // A callback that notes the event in `log`.
  std::function<void()> Note(std::string event) {
    return [this, event] { log.push_back(event); };
  }
};

}  // namespace engine
