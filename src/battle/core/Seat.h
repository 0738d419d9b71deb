// What only the player at this client has: the unit offer and the cool-downs of the interface.
#pragma once

#include <map>
#include <optional>
#include <vector>

namespace battle {

class TurnStore;

class Seat {
 public:
  explicit Seat(const TurnStore& turns) : turns_(turns) {}

  // The unit ids on the soldier buttons; slots count from 1.
  void SetCampRole(std::vector<int> unitIds) { vUnits_ = std::move(unitIds); }
  const std::vector<int>& GetCampRole() const { return vUnits_; }
  std::optional<int> GetCampRole(int slot) const;

  // Seconds since this player last bought the monster; 1000 if never.
  double GetBuyMonsterCD(int monsterId) const;
  void SetBuyMonsterCD(int monsterId);

  void Update(double dt);

  double iCommonBuyMonsterCD = 0;  // seconds until any monster may be bought
  int lastChatTurn = -100;
  int lastAskYieldWave = 0;
  bool bIsChasingFrame = false;  // catching up with the server

 private:
  const TurnStore& turns_;
  std::vector<int> vUnits_;
  std::map<int, int> vBuyMonsterCD_;  // by monster id: the turn of its last purchase
};

}  // namespace battle
