// The hub of the game outside the battle. It plays the entrance and takes the server's invitations;
// the header, the buttons and the chests each look after their own part of its layout.
#pragma once

#include "client/ui/GameSceneBase.h"

namespace client {

class BattleButtons;
class ChestShelf;
class ModuleButtons;

class MainMenuScene final : public GameSceneBase {
 public:
  MainMenuScene();

 private:
  void onEnter() override;
  void Listen();
  void PlayEnterAni(std::function<void()> then);
  // Until this, no touch reaches the scene.
  void DidEnter();

  // Deals with the first thing that stands between the player and the menu, if anything does.
  void CheckFirstEnter();
  void CheckGuide();
  void ShowPendingRankUp();

  ModuleButtons* moduleButtons_;
  BattleButtons* battleButtons_;
  ChestShelf* chests_;
};

}  // namespace client
