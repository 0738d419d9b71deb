// The chart of which career beats which. Over a battle, it stops the battle.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class GameSceneBase;

class RestrainDlg final : public BaseDlg {
 public:
  RestrainDlg() : BaseDlg(qz::UIModule::CareerRes) {}

  void close() override;

 private:
  void onCreate() override;
  void onEnter() override;
  void onExit() override;

  Node* chart_ = nullptr;
  NodeRef<GameSceneBase> pausedScene_;
  bool shrinking_ = false;
};

}  // namespace client
