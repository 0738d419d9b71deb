// What each command does to a battle.
#pragma once

namespace qz {
struct BattleCommand;
}

namespace battle {

class GameDataManager;

// Trusts the prices that the command carries, and tests neither the funds, the phase nor whether
// a tile is free: its sender has. One that names an unknown player, unit, hero, tile or King's
// property is dropped whole. Either way every client does the same.
void ExecuteCommand(GameDataManager& battle, const qz::BattleCommand& command);

// The tests of a sender: that a new unit's tile is free and an upgraded one has the level named,
// and that the King can be raised further. Any other command passes.
bool CheckCommand(const GameDataManager& battle, const qz::BattleCommand& command);

}  // namespace battle
