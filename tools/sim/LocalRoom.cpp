/*
 * Gathers the commands of seated battles into numbered turns. A battle sends through its Link,
 * Receive filters and completes the command, and CloseTurn moves all that has gathered out under
 * the next id.
 */
#include "sim/LocalRoom.h"

#include <utility>

#include "battle/GameDataManager.h"

namespace sim {

class LocalRoom::Link final : public battle::BattleLink {
 public:
  Link(LocalRoom& room, const battle::GameDataManager& battle) : room_(room), battle_(battle) {}

  void SendGameLogic(const war::BattleRequest& request) override {
    for (const war::ActionProto& action : request.actionproto()) room_.Receive(battle_, action);
  }

 private:
  LocalRoom& room_;
  const battle::GameDataManager& battle_;
};

void LocalRoom::Seat(battle::GameDataManager& battle) {
  links_.push_back(std::make_unique<Link>(*this, battle));
  battle.SetLink(links_.back().get());
}

void LocalRoom::Receive(const battle::GameDataManager& sender, const war::ActionProto& action) {
  std::optional<qz::BattleCommand> command = qz::ParserAction(action);
  if (!command) return;
  const std::optional<int> reportId = battle::ReportIdOf(*command);
  // The first report of a pair wins; commands without a report id skip this test.
  if (reportId && !reports_.emplace(command->playerId, *reportId).second) return;
  if (auto* waveEnd = std::get_if<qz::command::WaveEnd>(&command->data)) {
    const int cleared = waveEnd->wave - 1;
    // Replaces the sender's figure: a WaveEnd with wave 4 pays the reward of wave 3.
    waveEnd->coin = static_cast<int>(sender.waves.GetWaveReward(cleared, command->playerId));
  }
  Add(qz::MakeAction(*command));
}

war::BattleResponse LocalRoom::CloseTurn() {
  history_.set_id(history_.id() + 1);
  war::BattleResponse turn = std::exchange(open_, {});
  turn.set_id(history_.id());
  // An empty turn uses up an id but is not stored, so the id tells the length of the battle.
  if (turn.actionproto_size() > 0) *history_.add_battleresponse() = turn;
  return turn;
}

}  // namespace sim
