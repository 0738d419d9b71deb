// The sound and the show with which a battle's outcome is announced.
#pragma once

#include <functional>
#include <string_view>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// Silences the battle, puts its interface away, and plays the tune of victory or of defeat.
void AnnounceOutcome(bool won);

// Plays the banner at the screen's "Node_banner": the interface animation `victory` under a rain
// of confetti, or the one of defeat. Calls back when it has unfolded, and goes on shining.
void ShowOutcomeBanner(Node& screen, bool won, std::string_view victory,
                       std::function<void()> onUnfolded);

}  // namespace client
