// A display frame as the game's loop runs it, and what a frame may take.
#pragma once

#include <chrono>

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/engine/Driver.h"

namespace bench {

// The longest frame that does not show as a stall.
inline constexpr double kGoalWorstMs = 50;
// A frame over this shows as a stutter, though not as a stall.
inline constexpr double kSmoothMs = 20;

// One display frame, simulated, drawn and shown; its length in milliseconds.
inline double RunFrame(engine::Director& director) {
  const auto start = std::chrono::steady_clock::now();
  director.Step(test::Driver::kFrameSeconds);
  director.DrawFrame();
  director.GetRenderer().GetDevice().Present();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace bench
