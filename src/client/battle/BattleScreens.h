// The requests for screens that carry a battle's data (see client/app/Screens.h).
#pragma once

#include "battle/FightOverData.h"
#include "battle/setup/LoadingParams.h"
#include "rules/enums/InterfaceEnums.h"

namespace client::screen {

// The battle loader, for RunScene.
struct Battle {
  battle::LoadingParams params;
};

// The interfaces that the battle scenes build; each gives a BattleHud.
struct BattleUI {};  // of network battles and missions
struct BattleGuideUI {};
struct BattleVideoUI {};

// The result screen; the record's room type chooses its class.
struct FightOver {
  static constexpr auto kId = qz::UIModule::FightOver;
  battle::FightOverData data;
};

}  // namespace client::screen
