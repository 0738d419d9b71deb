// One view of a battle, as a player or a replay's viewer has it: under its real driver, at a
// display rate of its own. It notes the state hash at every turn, so that clients can be compared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleObserver.h"

namespace battle {
class FrameDriver;
class GameDataManager;
}  // namespace battle

namespace sim {

class Client final : private battle::BattleObserver {
 public:
  // Takes a battle that has been loaded but not built.
  Client(std::unique_ptr<battle::GameDataManager> battle, double framesPerSecond);
  ~Client() override;

  battle::GameDataManager& battle() const { return *battle_; }

  // As many display frames as last one turn.
  void ShowForATurn();

  // One for each turn played before the verdict.
  const std::vector<std::uint64_t>& GetHashes() const { return hashes_; }
  std::optional<std::uint64_t> GetVerdictHash() const { return verdictHash_; }
  bool HasVerdict() const { return verdictHash_.has_value(); }
  // The game has run out of turns: its controls take no taps.
  bool IsWaitingForTurns() const { return waiting_; }
  // The first turn in which the two differ, of those that both have played.
  std::optional<int> FindDivergence(const Client& other) const;

 private:
  void OnGameFrame() override;
  void OnWaitingForTurns(bool waiting) override { waiting_ = waiting; }
  void TapAround();

  std::unique_ptr<battle::GameDataManager> battle_;
  std::unique_ptr<battle::FrameDriver> driver_;
  const double frameTime_;
  double due_ = 0;  // display time not yet shown
  std::vector<std::uint64_t> hashes_;
  std::optional<std::uint64_t> verdictHash_;
  bool waiting_ = false;
};

}  // namespace sim
