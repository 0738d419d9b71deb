#include "client/screens/login/Scenery.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

// A wide screen cuts off more of the sky than of the ground, where the figures stand.
constexpr Vec2 kFocus{0.5, 0.25};

constexpr Vec2 kCloudDrift{70, 0};
constexpr double kCloudSeconds = 14;
constexpr Vec2 kAirshipRoute{150, 0};
constexpr double kAirshipSeconds = 18;
constexpr Vec2 kAirshipBob{0, 8};
constexpr double kBobSeconds = 2;
constexpr double kSailSeconds = 12;
constexpr double kFullTurn = 360;
constexpr double kGlintSeconds = 0.9;
// Each piece moves this much slower than the one before, so that no two keep time.
constexpr double kPaceStep = 0.037;

Action Sway(double seconds, Vec2 offset) {
  return Forever(Sequence(Ease(MoveBy(seconds, offset), ease::SineInOut),
                          Ease(MoveBy(seconds, offset * -1), ease::SineInOut)));
}

void Animate(Node& piece, double slowness) {
  const std::string& name = piece.GetName();
  if (name == "Cloud") {
    piece.Run(Sway(kCloudSeconds * slowness, kCloudDrift * piece.GetScaleX()));
  } else if (name == "Airship") {
    piece.Run(Sway(kAirshipSeconds, kAirshipRoute)).Run(Sway(kBobSeconds, kAirshipBob));
  } else if (name == "Sails") {
    piece.Run(Forever(RotateBy(kSailSeconds, kFullTurn)));
  } else if (name == "Glint") {
    const double seconds = kGlintSeconds * slowness;
    piece.Run(Forever(Sequence(FadeOut(seconds), Delay(seconds), FadeIn(seconds))));
  } else if (name.starts_with("Spine/")) {
    piece.Add<SkeletonUnit>(name).PlayAni("stand", true).setTimeScale(1 / slowness);
  }
}

}  // namespace

void AddScenery(Node& scene, std::string_view layout) {
  Node& backdrop = scene.AddChild(LoadLayout(layout));
  qz::CoverScene(backdrop);
  backdrop.SetAnchor(kFocus).SetPosition(scene.GetSize().At(kFocus));

  double slowness = 1;
  for (Node* piece : backdrop.Find("Image_map1").GetChildren()) {
    Animate(*piece, slowness);
    slowness += kPaceStep;
  }
}

}  // namespace client
