/*
 * Keeps one record per player and changes it by signed deltas. Farmers, tech, power and income
 * tell the observer of a change; coins and wood change silently. Update turns the farmers' work
 * into wood through UpdateWood, so it counts as a gain.
 */
#include "battle/core/Economy.h"

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "rules/GameTables.h"

namespace battle {

void Economy::AddPlayer() {
  const qz::Constants& constants = battle_.constants;
  PlayerBattleData data;
  data.coinNum = constants.INIT_COIN;
  data.woodNum = data.woodNumTotal = constants.INIT_WOOD;
  data.farmNum = constants.INIT_FARMER;
  data.techLvl = constants.INIT_TECH;
  vBattleData_.Append(std::move(data));
}

int Economy::GetRefreshCost(int playerId) const {
  const qz::Constants& constants = battle_.constants;
  // With a base cost of 10 and a step of 5, the offer after 3 purchases costs 25.
  return constants.REFRESH_COST +
         vBattleData_[playerId].iRefreshUnitTime * constants.REFRESH_COST_ADD;
}

void Economy::UpdateCoin(double delta, int playerId) { vBattleData_[playerId].coinNum += delta; }

void Economy::UpdateWood(double delta, int playerId) {
  PlayerBattleData& data = vBattleData_[playerId];
  data.woodNum += delta;
  // Spending leaves the total alone: +50 and then -30 raise it by 50.
  if (delta > 0) data.woodNumTotal += delta;
}

void Economy::UpdateFarmer(int delta, int playerId) {
  int& farmers = vBattleData_[playerId].farmNum;
  // The cap is tested before the change, so steps of one stop exactly there, and at the cap the
  // observer hears nothing.
  if (farmers >= battle_.constants.MAX_FARMER) return;
  farmers += delta;
  battle_.observer().OnUpdateFarm(playerId);
}

void Economy::UpdateTech(int delta, int playerId) {
  int& level = vBattleData_[playerId].techLvl;
  if (level >= battle_.tables().missions.GetMaxTech()) return;
  level += delta;
  battle_.observer().OnUpdateTech(playerId);
}

void Economy::UpdatePower(double delta, int playerId) {
  vBattleData_[playerId].iTotalPower += delta;
  battle_.observer().OnUpdatePower(playerId);
}

void Economy::UpdateCoinReward(double delta, int playerId) {
  vBattleData_[playerId].iCoinReward += delta;
  battle_.observer().OnUpdateIncome(playerId);
}

void Economy::UpdateKillNum(int playerId) { ++vBattleData_[playerId].iKillNum; }

void Economy::Update(double dt) {
  for (int playerId = 1; playerId <= vBattleData_.size(); ++playerId) {
    const PlayerBattleData& data = vBattleData_[playerId];
    // With a ratio of 0.5, 4 farmers at tech 2 make 4 wood a second, so 0.25 seconds add 1.
    UpdateWood(data.farmNum * data.techLvl * battle_.constants.WOOD_RATIO * dt, playerId);
  }
}

void Economy::Hash(StateHasher& hasher) const {
  for (const PlayerBattleData& data : vBattleData_) {
    hasher.Add(data.coinNum, data.woodNum, data.woodNumTotal, data.farmNum, data.techLvl,
               data.iTotalPower, data.iCoinReward, data.iKillNum, data.iRefreshUnitTime);
    // The map runs in order of unit id, so equal counts are hashed in the same sequence on every
    // client.
    for (const auto& [unitId, count] : data.vUnitNum) hasher.Add(unitId, count);
  }
}

}  // namespace battle
