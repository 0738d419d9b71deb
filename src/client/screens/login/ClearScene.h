// Stands between two scenes while the managers are reset and unused resources freed.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/GameSceneBase.h"

namespace client {

// A screen given to SetEnterModule is handed on to the next scene.
class ClearScene final : public GameSceneBase {
 public:
  explicit ClearScene(const screen::Clear& request);

 private:
  void onEnter() override;
  void onExit() override {}
  void RunNextScene();

  bool toLogin_;
};

}  // namespace client
