// What a network battle sends to its server. The answers come back through
// GameDataManager::OnGameLogicRes and OnGameResult, and NetworkDriver::OnReconnectRes.
#pragma once

#include <string>

#include "rules/enums/BattleEnums.h"

namespace war {
class BattleRequest;
}

namespace battle {

class BattleLink {
 public:
  virtual ~BattleLink() = default;

  virtual void SendGameLogic(const war::BattleRequest& /*request*/) {}
  // The link holds the key: it signs `textToSign`.
  virtual void SendGameResult(qz::GameState /*state*/, const std::string& /*textToSign*/) {}
  // Asks for all turns played so far.
  virtual void SendGameReconnect() {}
};

}  // namespace battle
