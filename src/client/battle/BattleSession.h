// The battle that is loading or running, and its tie to the server. `qz::gdMng` leads to it:
//
//   qz::gdMng->economy[playerId].coinNum;
//   qz::gdMng->SendCommand(qz::command::BuyFarmer{});
//
// It lasts from the loader's entry until the scene after the battle enters. So a node of the battle
// scene may use it from its constructor to its exit step, but not in its destructor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/GameDataManager.h"
#include "client/app/GameControl.h"

namespace battle {
struct LoadingParams;
}  // namespace battle

namespace client {

class ServerLink;

class BattleSession final : public GameControl {
 public:
  struct Loaded {
    std::string error;  // empty when the battle is there
    std::vector<war::BattleArenaProto> players;
  };

  BattleSession();
  ~BattleSession() override;
  static BattleSession& GetInstance();

  // Makes the battle of an entry record, in place of any other. It files turns from now on.
  Loaded Load(const battle::LoadingParams& params);
  // Null outside a battle.
  battle::GameDataManager* GetBattle() const { return battle_.get(); }
  // Whether a command sent now will be carried out: always offline, never in a replay, and in a
  // network room while the link is up.
  bool CanSendCommands() const;

  // The effect tables, maps and action files; read at the first call.
  const battle::Content& GetContent();

  void ClearValue(qz::GameControlType level) override;

 private:
  std::shared_ptr<const battle::Content> content_;
  std::unique_ptr<battle::GameDataManager> battle_;
  std::unique_ptr<ServerLink> link_;
};

// Holds nothing itself, and is false outside a battle.
struct CurrentBattle {
  battle::GameDataManager* operator->() const { return BattleSession::GetInstance().GetBattle(); }
  battle::GameDataManager& operator*() const { return *operator->(); }
  explicit operator bool() const { return operator->() != nullptr; }
};

}  // namespace client

namespace qz {

inline constexpr client::CurrentBattle gdMng;

}  // namespace qz
