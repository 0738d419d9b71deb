/*
 * Sets up a client that needs no window and fills in what the settings leave open: a temporary
 * writable folder and a clock driven by frames. GetApp makes the client's director the current
 * one, which code reading globals relies on.
 */
#include "support/client/Game.h"

#include <gmock/gmock.h>

#include "client/battle/view/CGameTileMap.h"
#include "client/ui/GameSceneBase.h"

namespace test {

client::Settings TestSettings(const ScreenShape& shape) {
  return {.Guide_Flag = false,
          .resourceFolder = ResourceFolder(),
          .windowSize = shape.pixels,
          .headless = true,
          .timeZone = qz::kServerZone};
}

GameHost::GameHost(client::Settings settings) {
  if (settings.writableFolder.empty()) settings.writableFolder = folder_.path();
  if (!settings.clock) {
    // The clock asks for the current director at each call, so ten seconds of its real time give
    // kTestEpoch + 10.
    settings.clock = [] { return kTestEpoch + engine::Director::Get().GetRealTime(); };
  }
  app_ = std::make_unique<client::App>(std::move(settings));
}

Game::Game(client::Settings settings) : GameHost(std::move(settings)), Driver(*app_->director) {}

client::App& Game::GetApp() {
  app_->director->MakeCurrent();
  return *app_;
}

void Game::RunEmptyScene() {
  GetApp().director->ReplaceScene(engine::Make<client::GameSceneBase>(qz::SceneType::Main));
  Step();
}

void Game::Look(std::string_view name, double seconds) {
  Advance(seconds);
  Screenshot(name);
  // What stands on a map scrolls off the screen with it.
  auto* map = FindByType<client::CGameTileMap>();
  if (map) map->SetVisible(false);
  // The map is hidden only for this check and shown again afterwards, while the screenshot above
  // still includes it.
  EXPECT_THAT(GetClippedTexts(), testing::IsEmpty()) << "in " << name;
  if (map) map->SetVisible(true);
}

}  // namespace test
