// Stands in for a client's result screen, and keeps the record that it was opened with.
#pragma once

#include <optional>

#include "client/app/ModuleControl.h"
#include "client/battle/BattleScreens.h"
#include "support/client/Game.h"

namespace test {

struct ResultCatcher {
  explicit ResultCatcher(Game& game) {
    game.GetApp().router->GetScreens().Add<client::screen::FightOver>(
        [this](const client::screen::FightOver& request) -> engine::Owned<> {
          result = request.data;
          ++count;
          return nullptr;
        });
  }
  ResultCatcher(const ResultCatcher&) = delete;

  std::optional<battle::FightOverData> result;
  int count = 0;
};

}  // namespace test
