// What the pause dialog and the teammate's vote share.
#pragma once

#include <functional>

#include "rules/BattleCommand.h"

namespace client {

// Asks whether the player really means to give up. The box may outlast whoever opened it.
void ConfirmSurrender(std::function<void()> onConfirm);

// False when the command was dropped: the link is down, or the battle is gone.
bool SendSurrenderCommand(const qz::BattleCommand::Data& command);

}  // namespace client
