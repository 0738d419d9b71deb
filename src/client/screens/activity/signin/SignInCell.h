// The card of one sign-in's reward, as both kinds of sign-in show it.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"
#include "rules/Items.h"

namespace client {

// Fills a card of the layout "SignInCell"; one that has been signed for is grey and ticked.
void ShowSignInCell(Sprite& cell, const qz::ItemAmount& reward, bool isSigned);

}  // namespace client
