// The reroll of an offline battle, where no server chooses the new offer of units.
#pragma once

namespace battle {

class GameDataManager;

// Puts one of the own player's units on each soldier button, drawing where a position has several;
// a player with six units or fewer gets the starting six. The caller sends the command that pays.
// Does nothing in a battle with peers, whose generators would not follow.
void RerollUnits(GameDataManager& battle);

}  // namespace battle
