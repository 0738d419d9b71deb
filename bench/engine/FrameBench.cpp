// What a frame costs the engine itself: stepping, walking the tree and filling the batch. The
// graphics device stays closed, so that the time of a software rasteriser is not counted.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/text/FontCache.h"
#include "support/engine/Driver.h"
#include "support/engine/SampleContent.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = test::Driver::kFrameSeconds;

// Spreads nodes evenly over the middle of the scene.
Vec2 Scatter(int index) {
  constexpr double kStepX = 0.7548776662;
  constexpr double kStepY = 0.5698402910;
  const Vec2 ratio{std::fmod(index * kStepX, 1.0), std::fmod(index * kStepY, 1.0)};
  return SceneSize().At(Lerp(anchor::kCenter, ratio, 0.8));
}

void RunFrames(benchmark::State& state, Director& director) {
  for ([[maybe_unused]] const auto frame : state) {
    director.Step(kFrameSeconds);
    director.DrawFrame();
  }
  state.counters["draw calls"] = director.GetRenderer().GetStats().drawCalls;
  state.counters["triangles"] = director.GetRenderer().GetStats().triangles;
}

void MovingSprites(benchmark::State& state) {
  const test::SampleContent content;
  Director director(content.GetConfig());
  Scene& scene = director.ReplaceScene(Make<Scene>());
  const Action wander = Forever(Sequence(MoveBy(0.5, {20, 10}), MoveBy(0.5, {-20, -10})));
  for (int i = 0; i < state.range(); ++i) {
    auto& sprite = scene.AddAt<Sprite>(Scatter(i), i % 2 == 0 ? "red.png" : "green.png");
    sprite.SetBlend(i % 3 == 0 ? Blend::Additive : Blend::Normal).SetRotation(i).Run(wander);
  }
  RunFrames(state, director);
}
BENCHMARK(MovingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

void UnchangedLabels(benchmark::State& state) {
  const test::SampleContent content;
  Director director(content.GetConfig());
  Scene& scene = director.ReplaceScene(Make<Scene>());
  for (int i = 0; i < state.range(); ++i) {
    scene.AddAt<Label>(Scatter(i), fmt::format("双王之战 {}", i), TextStyle{.outline = 2});
  }
  director.DrawFrame();
  const GlyphAtlas& atlas = director.GetFonts().GetAtlas();
  const int glyphs = atlas.GetGlyphCount();
  RunFrames(state, director);
  state.counters["glyphs rasterised again"] = atlas.GetGlyphCount() - glyphs;
}
BENCHMARK(UnchangedLabels)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
