// Edit fields that tell the player why what they typed stopped appearing.
#pragma once

#include <functional>

#include "engine/widget/EditBox.h"

namespace qz {

// A handler for `EditBox::OnEdit` that shows a toast with the field's limit when typing runs past
// it, once until the text is shorter again; `next` then gets every event.
std::function<void(engine::EditEvent)> SayWhenFull(
    engine::EditBox& field, std::function<void(engine::EditEvent)> next = {});

}  // namespace qz
