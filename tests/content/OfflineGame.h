// A mission or a tutorial battle on the shipped content, as a new account plays it.
#pragma once

#include <memory>
#include <optional>

#include "battle/BattleObserver.h"
#include "battle/GameDataManager.h"
#include "battle/driver/FrameDriver.h"

namespace test {

inline constexpr int kFirstHero = 110;

const battle::Content& ShippedContent();

class OfflineGame final : private battle::BattleObserver {
 public:
  // The account has the first hero, and the units that the battle offers at level 1.
  OfflineGame(qz::RoomType room, int missionId);

  battle::GameDataManager& battle() { return *battle_; }
  const battle::PlayerBattleData& purse() const;
  const std::vector<int>& offer() const { return offer_; }

  // Carries a command out at once; a mirror opponent repeats those for units.
  void Do(const qz::BattleCommand::Data& command);
  // Runs to the next preparation, or until a King falls.
  void FightWave();

  bool IsOver() const { return loser_.has_value(); }
  bool HasLost() const;
  // Whether the whole army of the right world has fallen in some wave.
  bool WasEnemyRouted() const { return wasEnemyRouted_; }

 private:
  void OnKingFallen(battle::King& king) override;
  void OnTrigger(const battle::TriggerEvent& event) override;

  std::vector<int> offer_;
  std::unique_ptr<battle::GameDataManager> battle_;
  std::unique_ptr<battle::FrameDriver> driver_;
  std::optional<qz::WorldType> loser_;
  bool wasEnemyRouted_ = false;
};

}  // namespace test
