// How an actor looks. The fight never reads it; a view compares it with what it shows. Each
// `serial` rises with every request, so that a repeated one can be told from none.
#pragma once

#include <string>

#include "battle/Color.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

inline constexpr double kOpaque = 255;

struct Figure {
  qz::AniType type = qz::AniType::Skeleton;
  std::string name;  // a skeleton file, or the model of a frame animation
  double scale = 1;  // as drawn; mirrored by the actor's facing
  int serial = 0;    // a new figure starts afresh, with nothing playing
};

struct AnimationRequest {
  // The runs up and down the map, "BMrun" and "ZMrun", exist only in figures that have "ZMrun".
  const std::string& NameFor(bool figureHasSteepRuns) const;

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
  Figure figure;
  AnimationRequest animation;
  Fade opacity;      // of the figure, 0 to 255
  Color tint;        // of the figure
  double scale = 1;  // of the actor with all that it wears
  bool visible = true;
  bool selected = false;  // stands in the selection ring
};

}  // namespace battle
