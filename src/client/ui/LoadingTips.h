// The frame of the scenes that load: a backdrop, and a band with one of the game's tips.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// Adds the backdrop and the layout "LoadingLayer", whose "TipBg" is still clear. Gives the layout.
Node& AddLoadingFrame(Node& scene);
// Writes a tip, drawn at random, on the band.
void ShowRandomTip(Node& tipBg);

}  // namespace client
