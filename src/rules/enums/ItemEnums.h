// Items, the store, chests and the states of rewards, as client and server number them.
#pragma once

#include "rules/enums/Enum.h"

namespace qz {

// The items that the code knows by name.
namespace ItemID {
inline constexpr int WarGold = 20001;
inline constexpr int Gold = 20002;
inline constexpr int Diamond = 20003;
inline constexpr int Exp = 20004;
inline constexpr int DefaultSingleSkin = 50001;
inline constexpr int DefaultDoubleSkin = 50002;
}  // namespace ItemID

// The store's departments.
enum class BuyType {
  Discount = 1,
  Chest = 2,
  Hero = 3,
  Halo = 4,
  PassiveSkills = 5,
  ActiveSkills = 6,
  Gold = 7,
  WarGold = 8,
  MapSkin = 9,
};

// What a unit is unlocked with.
enum class UnlockPayType { Gold = 0, WarGold = 1, Diamond = 2 };

enum class BoxState { Empty = 0, Normal = 1, Opening = 2, Opened = 3 };

// The task list is sorted by these values: rewards that wait come first.
enum class TaskState { Receiveing = 0, UnReceive = 1, Received = 2, Incomplete = 3, Complete = 4 };

enum class AchieveState { Incomplete = -1, Completed = 0, Received = 1 };

// A server's activity type of SoldierBag or more is a SoldierBag.
enum class ActType {
  Notice = 1,
  Redeem = 2,
  Invite = 3,
  NewSignIn = 4,
  MonthSignIn = 5,
  Rank = 6,
  Arena = 7,
  Consume = 8,
  Fund = 9,
  OnlineTime = 10,
  SoldierBag = 10000,
};

enum class ActConditionType { Rank = 1, Arena = 2, Consume = 3 };

enum class LotteryType { GoldOne = 1, DiamondOne = 2 };

enum class LockState { Lock = 1, Unlocking = 2, Unlocked = 3 };

enum class ItemUseType {
  Use = 1,
  Open = 2,
  Break = 3,
  Compose = 4,
  ComposeBook = 5,
  ComposeBook2 = 6,
  Learn = 7,
};

}  // namespace qz
