/*
 * Shows its layout on a white panel for two seconds after entering, then runs the login scene
 * without waiting for any input.
 */
#include "client/screens/login/HealthyScene.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kReadingSeconds = 2;

}  // namespace

HealthyScene::HealthyScene() : GameSceneBase(qz::SceneType::Other) {
  Add<Panel>(SceneSize(), kWhite);
  uiRoot = &AddChild(LoadLayout("HealthyLayer"), 1);
  qz::SetAutoScale(*uiRoot);
}

void HealthyScene::onEnter() {
  After(kReadingSeconds, [] { g_MC->RunScene(screen::Login{}); });
}

}  // namespace client
