// Plays an offline battle like a sensible beginner: a mixed army with its warriors in front, the
// hero early on, and all wood spent against the enemy.
#pragma once

#include <map>

#include "content/OfflineGame.h"

namespace test {

struct Taste {
  int branch = 1;       // taken wherever a unit has two
  int copies = 2;       // of a unit that it builds before it evolves them
  double counter = 1;   // how much it favours the career that counters the coming wave
  int patience = 1;     // waves from one attack to the next
  double spending = 1;  // the share of all its coins that it ever spends
};

class Commander {
 public:
  Commander(OfflineGame& game, Taste taste) : game_(game), taste_(taste) {}

  // Prepares and fights wave after wave, until a King falls or the last wave is held.
  void Play();

 private:
  struct Soldier {
    int baseId;
    const qz::ActorInfo* form;
    int level = 1;
  };

  void TendFarm();
  void CallHero();
  void RaiseHero();
  void BuildArmy();
  bool Strengthen(int baseId);
  bool Build(const qz::ActorInfo& unit);
  bool Evolve(int tile);
  void SendMonsters();
  bool CanAfford(int coins, int power = 0) const;
  void Pay(int coins) { coinsPaid_ += coins; }
  double Priority(int baseId) const;
  std::optional<int> FreeTile(qz::CareerType career) const;

  OfflineGame& game_;
  Taste taste_;
  std::map<int, Soldier> soldiers_;  // by tile
  std::map<int, int> spent_;         // coins, by base unit
  int heroLevel_ = 0;                // 0 until the hero is called
  int coinsPaid_ = 0;
};

}  // namespace test
