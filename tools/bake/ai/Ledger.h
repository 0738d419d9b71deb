// The least that a computer opponent owns at each point of its build order. A battle takes its
// commands on trust, so this is what holds it to the prices and limits that bind a player.
#pragma once

#include "bake/ai/Catalogue.h"

namespace bake {

// What breaks a rule throws std::invalid_argument.
class Ledger {
 public:
  explicit Ledger(const Catalogue& catalogue);

  // The wave that is being prepared, from 1.
  int wave() const { return wave_; }
  // Collects the wave's pay and the wood cut meanwhile.
  void FinishWave();

  // Units, heroes and their levels, which add to the power.
  void BuyTroops(int coins);
  void RequirePower(int power) const;
  void HireFarmer();
  void RaiseTech();
  void RaiseKing(qz::Property property);
  void Send(const qz::MonBuyInfo& offer);

 private:
  void Pay(int coins, int wood);
  double ShortestWave() const;

  const Catalogue& catalogue_;
  const qz::Constants& rules_;
  int wave_ = 1;
  int coins_;
  double wood_;
  int farmers_;
  int tech_;
  int power_ = 0;
  int income_ = 0;
  std::map<qz::Property, int> kingLevels_;
  std::map<int, int> sentThisWave_;  // by monster id
};

}  // namespace bake
