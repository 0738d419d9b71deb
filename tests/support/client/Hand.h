// How a pointing hand lies on what it points at, as the player sees it.
#pragma once

#include "engine/animation/SkeletonUnit.h"

namespace test {

struct HandLook {
  engine::Vec2 tip;     // the fingertip, where the ring of a tap spreads
  engine::Rect hand;    // what reaches from the fingertip to the far corner of its bounds
  engine::Rect bounds;  // all of it, the ring around the fingertip among it
};

HandLook LookOf(const engine::SkeletonUnit& finger);

// Whether the ring that a tap sends out lies on the target alone, where the target is larger than
// two rings, and well inside a smaller one; whether the fingertip rests clearly on the target, in
// its middle third across or up it; and whether the hand leaves nearly all of the target in sight.
// The target is what the player sees: a control's picture. Fails the test otherwise, saying `what`.
void ExpectOn(const HandLook& look, const engine::Rect& target, const std::string& what);

}  // namespace test
