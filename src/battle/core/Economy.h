// The players' coins, wood, farmers, tech, power and income. Nothing is refused for want of funds:
// senders check prices, and every client computes the same balance, even one below zero.
#pragma once

#include <map>

#include "battle/Sides.h"

namespace battle {

class GameDataManager;
class StateHasher;

struct PlayerBattleData {
  double coinNum = 0;
  double woodNum = 0;
  double woodNumTotal = 0;  // the start amount and every gain
  int farmNum = 0;
  int techLvl = 0;
  double iTotalPower = 0;  // coins spent on the units and the hero that stand
  double iCoinReward = 0;  // income: added to the reward of every wave
  int iKillNum = 0;
  int iRefreshUnitTime = 0;     // new unit offers bought
  std::map<int, int> vUnitNum;  // by unit id: built and not sold
};

class Economy {
 public:
  explicit Economy(GameDataManager& battle) : battle_(battle) {}

  // The next player, with what everybody starts with.
  void AddPlayer();

  // Writing through the second is for setting a battle up.
  const PlayerBattleData& operator[](int playerId) const { return vBattleData_[playerId]; }
  PlayerBattleData& operator[](int playerId) { return vBattleData_[playerId]; }
  // The wood that the player's next new unit offer costs.
  int GetRefreshCost(int playerId) const;

  void UpdateCoin(double delta, int playerId);
  void UpdateWood(double delta, int playerId);
  // These two do nothing at their caps.
  void UpdateFarmer(int delta, int playerId);
  void UpdateTech(int delta, int playerId);
  void UpdatePower(double delta, int playerId);
  void UpdateCoinReward(double delta, int playerId);
  void UpdateKillNum(int playerId);

  // The farmers' work.
  void Update(double dt);

  void Hash(StateHasher& hasher) const;

 private:
  GameDataManager& battle_;
  PerPlayer<PlayerBattleData> vBattleData_;
};

}  // namespace battle
