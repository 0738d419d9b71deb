// What tasks and achievements count: the first number of their goals in the tables.
#pragma once

namespace server {

enum class Deed {
  BattlePlayed = 1,
  BattleWon = 2,
  TeamBattlePlayed = 3,
  ChestOpened = 4,
  UnitBuilt = 5,
  MonsterKilled = 6,
  MissionCleared = 7,
  HeroOwned = 8,
  UnitOwned = 9,
  BestStar = 10,
  TutorialWon = 11,  // its goal names the battle
  BestArenaRun = 12,
  MostFriends = 13,
  Purchase = 14,
  StarUp = 15,
  ArenaBattlePlayed = 16,
  MonsterSent = 17,
  SignIn = 18,
};

}  // namespace server
