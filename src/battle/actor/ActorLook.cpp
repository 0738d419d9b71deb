/*
 * Swaps a steep run for the plain one on figures without steep runs.
 */
#include "battle/actor/ActorLook.h"

namespace battle {

std::string_view AnimationRequest::NameFor(bool figureHasSteepRuns) const {
  const bool isSteepRun = name == Clip::kRunUp || name == Clip::kRunDown;
  return isSteepRun && !figureHasSteepRuns ? Clip::kRun : std::string_view(name);
}

}  // namespace battle
