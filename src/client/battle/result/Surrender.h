// What the pause dialog and the teammate's vote share.
#pragma once

#include <functional>

namespace client {

// Asks whether the player really means to give up. The box may outlast whoever opened it.
void ConfirmSurrender(std::function<void()> onConfirm);

}  // namespace client
