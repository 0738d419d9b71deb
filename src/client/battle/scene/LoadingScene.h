// Stands before every battle: it makes the battle of an entry record, reads its files under a tip
// and the players' banners, and for a network room waits for the server's first turn.
#pragma once

#include <optional>

#include "client/app/Screens.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/scene/Preloader.h"
#include "client/ui/GameSceneBase.h"

namespace client {

class LoadingScene final : public GameSceneBase {
 public:
  explicit LoadingScene(const screen::Battle& request) : params_(request.params) {}
  explicit LoadingScene(const screen::GuideBattle& request);

 private:
  void onEnter() override;
  // What it has loaded stays for the battle.
  void onExit() override {}
  void Update(double dt) override;

  void ShowPlayers(const std::vector<war::BattleArenaProto>& players);
  void AddCaption();
  void GiveUp(const std::string& reason);
  void LeaveEndedBattle();
  void ReportReady();
  void RunBattleScene();

  battle::LoadingParams params_;
  std::optional<Preloader> preloader_;  // from the start of loading
  bool isRoomGone_ = false;             // by the answer to a rejoin
};

}  // namespace client
