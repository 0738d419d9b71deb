// Finds a tutorial step's target on the screen.
#pragma once

#include <optional>
#include <vector>

#include "client/guide/GuideStep.h"

namespace qz {

// The control that the target names under the root, or null.
engine::Node* GetGuideTarget(const client::GuideTarget& target, engine::Node& root);

// In world space: a whole control's box, or a part of it centred on its position. Nothing when the
// control is not there, or for a map point outside a battle.
std::optional<engine::Rect> GetGuideArea(const client::GuideTarget& target, engine::Node& root);

// In world space: the words and figures that the target's control carries, such as the price under
// a button, which may lie outside its area; of a target sized by its step, those on its area. None
// for a map point.
std::vector<engine::Rect> GetGuideWords(const client::GuideTarget& target, engine::Node& root);

// In world space: the words and figures that show on a screen, each with the plate it is printed on
// where it has one of its own, such as a price's pill.
std::vector<engine::Rect> GetWordsOn(const engine::Node& root);

}  // namespace qz
