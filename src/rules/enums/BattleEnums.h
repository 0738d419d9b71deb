// The kinds of rooms, sides, actors and commands. Tables, messages and action files hold these
// numbers, so none may change.
#pragma once

#include <array>

#include "rules/enums/Enum.h"

namespace qz {

enum class RoomType {
  Mission = -4,
  Video = -3,
  Debug = -2,
  Guide = -1,
  AI = 0,
  Single = 1,
  Friend = 2,
  Double = 3,
  Arena = 4,
  Mirror = 5,
};

// How a battle is driven.
enum class GameType { Network = 1, NoNetwork = 2, Video = 3 };

enum class GameEnemyType { Normal = 1, AI = 2, Copy = 3 };

// A player's result.
enum class GameState { Lose = 0, Win = 1 };

// The handicaps of a mission.
enum class GameLimit { HalfGold = 1, WeakKing = 2, StrongMonster = 3 };

// Where the server holds a player to be on the way into a battle.
enum class BattleState {
  Idle = 0,
  InTeam = 1,
  Matching = 2,
  Loading = 3,
  InBattle = 4,
  Loaded = 5
};
using MatchState = BattleState;

// Odd player ids play on the left, even ones on the right.
enum class WorldType { Left = -1, Right = 1 };
inline constexpr std::array kWorlds{WorldType::Left, WorldType::Right};

// The way an actor faces.
enum class DirType { Left = -1, Right = 1 };

// As seen from a world: its defenders, and the monsters sent into it.
enum class GroupType { Self = 0, Enemy = 1 };

enum class ActorType {
  Hero = 0,
  Monster = 1,
  Soldier = 2,
  HeroAltar = 3,
  King = 4,
  SummonUnit = 11,
  Tower = 12,
};

enum class StateType {
  Idle = 0,
  Move = 1,
  Track = 2,
  Attack = 3,
  Dead = 4,
  BuildingIdle = 5,
  BuildingAttack = 6,
  Trapped = 7,
  MoveToHole = 8,
  Patrol = 9,
  BeHitBack = 10,
};

enum class CommandType {
  Yield = 0,
  AddUnit = 1,
  Cure = 2,
  BuyMonster = 3,
  BuyFarmer = 4,
  UpTech = 5,
  UpUnit = 6,
  SellUnit = 7,
  HeroBuild = 8,
  AddHero = 9,
  UpHero = 10,
  UpKing = 11,
  RefreshUnit = 12,
  WaveEnd = 13,
  KillMonster = 14,
  Chat = 15,
  AskYield = 16,
};

// The two groups of quick chat in a battle.
enum class ChatType { Face = 1, Phrase = 2 };

// An actor's stats, numbered from 1 without gaps.
enum class Property {
  HP = 1,
  Atk = 2,
  Def = 3,
  AtkSp = 4,
  Crit = 5,
  Dodge = 6,
  Speed = 7,
  SuckHp = 8,
  Reflect = 9,
  Recovery = 10,
  Hit = 11,
  Tenacity = 12,
  SharpToSaber = 13,
  SharpToArcher = 14,
  SharpToCaster = 15,
  DodgeToSaber = 16,
  DodgeToArcher = 17,
  DodgeToCaster = 18,
  TenacityToSaber = 19,
  TenacityToArcher = 20,
  TenacityToCaster = 21,
};
inline constexpr int kPropertyCount = ToInt(Property::TenacityToCaster);

// Picture names end in these numbers.
enum class CareerType { Saber = 0, Archer = 1, Caster = 2, Fly = 3, Non = 4 };

enum class Rating { B = 1, A = 2, APlus = 3, S = 4, SPlus = 5, SS = 6 };

// Compared by order.
enum class MonsterType { Normal = 1, Essence = 2, Boss = 3 };

// How an actor is drawn.
enum class AniType { Skeleton = 1, Frames = 2 };

enum class MapType { Battle = 1, Trial = 2 };

// Camera targets on the battle map.
enum class MapMoveType { Home = 1, EnemyHome = 2, Center = 3, Pos = 4 };

// Draw order inside the battle map; the tile layer lies at Bottom - 1.
namespace InMapZOrder {
inline constexpr int Bottom = 10;
inline constexpr int PathSign = 11;
inline constexpr int Top = 5000;
inline constexpr int UI = 5001;
inline constexpr int Fog = 5002;
}  // namespace InMapZOrder

}  // namespace qz
