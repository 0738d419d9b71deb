// The speech bubble in which a chat item shows at its sender's portrait.
#pragma once

#include "client/app/Prelude.h"
#include "client/battle/BattleEvents.h"
#include "engine/scene/Node.h"

namespace client {

// It removes itself. An item of a kind or number that this client does not know shows nothing.
void ShowChatBubble(Node& portraitNode, const qz::SHOW_CHAT& chat);

}  // namespace client
