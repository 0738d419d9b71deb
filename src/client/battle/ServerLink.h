// Ties a network battle to the game server for as long as it lives: the battle's messages go out,
// and the turns and the verdict come in, whichever scene is running.
#pragma once

#include "battle/BattleLink.h"
#include "client/app/DelayedSpinner.h"
#include "engine/core/Token.h"

namespace battle {
class GameDataManager;
}  // namespace battle

namespace client {

class ServerLink final : public battle::BattleLink {
 public:
  explicit ServerLink(battle::GameDataManager& battle);
  ~ServerLink() override;

  void SendGameLogic(const war::BattleRequest& request) override;
  void SendGameResult(qz::GameState state, const std::string& textToSign) override;
  void SendGameReconnect() override;

 private:
  battle::GameDataManager& battle_;
  engine::Token turns_;
  engine::Token verdict_;
  engine::Token resultResend_;  // until the verdict has come
  DelayedSpinner verdictWait_;
};

}  // namespace client
