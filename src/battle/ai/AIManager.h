// Plays a computer opponent: in every turn it sends the command that its script has for that turn.
// It checks neither prices nor the phase.
#pragma once

#include <map>
#include <optional>

#include "battle/ai/AIAction.h"
#include "rules/BattleCommand.h"
#include "rules/Constants.h"

namespace battle {

class GameDataManager;

class AIManager {
 public:
  AIManager(GameDataManager& battle, const AIScript& script,
            int playerId = qz::RIGHT_SIDE_PLAYER_ID);

  // A command of its player that is filed before this client has sent any comes from an earlier
  // visit to the battle, so the actions up to that turn are done. That holds however the turns
  // arrive: a long history is not sent in one message.
  void OnCommandFiled(const qz::BattleCommand& command, int turn);
  void OnCommandSent(const qz::BattleCommand& command);
  // `wave` is the coming one during a preparation. Sends what `Next` gives.
  void Update(int wave, int turn);
  // Called at the start of every turn, before its commands are carried out: the command that the
  // script has for this turn, made from the battle as it stands. Nothing for an action done before.
  std::optional<qz::BattleCommand> Next(int wave, int turn);

 private:
  using Command = std::optional<qz::BattleCommand::Data>;

  Command MakeCommand(const AIAction& action) const;
  Command MakeUpUnit(const AIAction& action) const;
  Command MakeUpHero() const;
  Command MakeUpTech() const;

  GameDataManager& battle_;
  const int playerId_;
  std::map<std::pair<int, int>, AIAction> vActions_;  // by wave and turn of the wave
  int curWave_ = 0;
  int curWaveStartTurnId_ = 0;
  int iDoneAIFrameId_ = 0;
  bool hasSent_ = false;  // this client, for its player: an action or a report
};

}  // namespace battle
