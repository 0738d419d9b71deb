// A waiting screen that ends in a network battle. It takes the room that the server pushes, fetches
// the own units and, when the battle is already running, its turns, and starts the loader.
#pragma once

#include <string>
#include <vector>

#include "battle/setup/LoadingParams.h"
#include "client/screens/pvp/match/WaitingBox.h"

namespace client {

class MatchLayer : public WaitingBox {
 protected:
  using WaitingBox::WaitingBox;

  void onEnter() override;
  void OnReturnPressed() override { OnCancelBtnPressed(); }
  virtual void OnCancelBtnPressed() = 0;
  // The units for a room of the arena.
  virtual std::vector<int> GetArenaLineup() const;

  bool IsMatched() const { return stage_ != Stage::Waiting; }
  // Shows a toast, and keeps the screen up long enough for it to be read before the battle loads.
  void TellBeforeTheBattle(const std::string& text);

 private:
  enum class Stage { Waiting, FetchingUnits, FetchingTurns, HandedOver };

  void MatchSuccessRes(const war::MatchSuccessResponse& push);
  void GetUnitRes(const war::GetRolesResponse& reply);
  void TakeUnits(std::vector<int> units);
  void OnReconnectRes(const war::ReconnectedResponse& reply);
  void StartLoader();

  Stage stage_ = Stage::Waiting;
  bool toldSomething_ = false;
  battle::LoadingParams params_;
};

}  // namespace client
