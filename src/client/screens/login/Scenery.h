// The living backdrops of the login and the main menu.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// Covers the scene with the layout, and sets the children of its "Image_map1" in motion, each by
// its name: a "Cloud" drifts, an "Airship" cruises, "Sails" turn, a "Glint" twinkles, and a node
// that is named after a skeleton ("Spine/hero/liv") gets that figure.
void AddScenery(Node& scene, std::string_view layout);

}  // namespace client
