// How an actor looks. The fight never reads it; a view compares it with what it shows. Each
// `serial` rises with every request, so that a repeated one can be told from none.
#pragma once

#include <string>
#include <string_view>

#include "battle/Color.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

inline constexpr double kOpaque = 255;

// The animations that every figure has, but for the two steep runs.
namespace Clip {
inline constexpr std::string_view kStand = "stand";
inline constexpr std::string_view kDead = "dead";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kRunUp = "BMrun";
inline constexpr std::string_view kRunDown = "ZMrun";
}  // namespace Clip

struct Figure {
  qz::AniType type = qz::AniType::Skeleton;
  std::string name;  // a skeleton file, or the model of a frame animation
  double scale = 1;  // as drawn; mirrored by the actor's facing
  int serial = 0;    // a new figure starts afresh, with nothing playing
};

struct AnimationRequest {
  // A figure without Clip::kRunDown has neither steep run, and plays its plain one.
  std::string_view NameFor(bool figureHasSteepRuns) const;

  std::string name;
  bool loop = true;
  std::string thenLoop;  // follows when `name` completes; may be empty
  double timeScale = 1;
  int serial = 0;
};

// A change of opacity, in display time. A new one cancels the one that runs.
struct Fade {
  double from = kOpaque;
  double to = kOpaque;
  double seconds = 0;
  int serial = 0;
};

struct ActorLook {
  // First, beside the actor's flags: every frame of the fight sets it.
  bool visible = true;
  Figure figure;
  AnimationRequest animation;
  Fade opacity;           // of the figure, 0 to 255
  Color tint;             // of the figure
  double scale = 1;       // of the actor with all that it wears
  bool selected = false;  // stands in the selection ring
};

}  // namespace battle
