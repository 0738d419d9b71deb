// The first scene: a word on playing in good health, before the login.
#pragma once

#include "client/ui/GameSceneBase.h"

namespace client {

class HealthyScene final : public GameSceneBase {
 public:
  HealthyScene();

 private:
  void onEnter() override;
  void onExit() override {}
};

}  // namespace client
