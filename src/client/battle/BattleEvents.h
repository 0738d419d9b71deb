// The events of a running battle. Those that the battle sends come in the middle of a game frame: a
// listener may read the battle, send commands and move the focus, and must change nothing else.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "rules/BattleCommand.h"
#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace qz {

// ---- A command has been carried out ----

template <class Command>
struct CommandEvent : Command {
  int playerId = 0;
};
using ADD_SOLDIER = CommandEvent<command::AddUnit>;
using UPDATE_SOLDIER = CommandEvent<command::UpUnit>;
using ADD_HERO_ALTAR = CommandEvent<command::HeroBuild>;
using ADD_HERO = CommandEvent<command::AddHero>;
using UP_HERO = CommandEvent<command::UpHero>;
using UP_KING = CommandEvent<command::UpKing>;
using SHOW_CHAT = CommandEvent<command::Chat>;
using ASK_YIELD = CommandEvent<command::AskYield>;

// ---- A player's figures have changed ----

struct UPDATE_POWER {
  int playerId = 0;
};
struct UPDATE_TECH {
  int playerId = 0;
};
struct UPDATE_FARM {
  int playerId = 0;
};
struct UPDATE_INCOME {
  int playerId = 0;
};
struct UPDATE_REFRESH_UNIT {
  int playerId = 0;
};

// ---- The fight ----

struct ADD_MONSTER {
  int id = 0;
  Point pos;
  WorldType worldType;
};
struct ACTOR_REMOVE {
  WorldType world;
  int tag = 0;
};
struct SELL_HERO {};  // the own one
struct KING_BE_HURT {
  WorldType world;
};
struct KING_UPDATE {
  WorldType world;
  int tag = 0;
};
struct SHOW_MAGIC_BANNER {
  std::string name;  // of the skill
  int heroId = 0;
  WorldType world;
};
struct WAVE_END {
  int wave = 0;  // the next one
};
struct FIGHT_WIN {};
struct FIGHT_LOSE {};
// A network battle that was catching up after its server plays live again.
struct BATTLE_LIVE {};

// ---- Requests to the interface. Without its argument, each closes what it would open. ----

// For an actor of the own world.
struct ActorMenuRequest {
  int tag = 0;
  ActorType actorType;
  engine::Vec2 pos;  // of its feet, on the screen
};
struct SHOW_UNIT_MENU {
  std::optional<ActorMenuRequest> request;
};
struct SHOW_HERO_MENU {
  std::optional<ActorMenuRequest> request;  // for a hero or an altar
};
struct SHOW_KING_MENU {
  std::optional<ActorMenuRequest> request;
};

struct ActorSelection {
  int tag = 0;
  WorldType world;
  ActorType type;
};
struct SHOW_ACTOR_DETAIL {
  std::optional<ActorSelection> selection;
};

struct SHOW_UI_MSG {
  std::optional<std::string> text;
};

}  // namespace qz
