// The numbers of the game: those that are built in, and the record of those the server may set.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/enums/ItemEnums.h"

namespace qz {

inline constexpr int APP_VERSION = 20;

// A tile of the actors' occupancy grid, in map pixels.
inline constexpr int TILE_WIDTH = 20;
inline constexpr int TILE_HEIGHT = 20;

// The lock-step clock; lengths are in seconds. Every recorded battle depends on it.
inline constexpr double TurnLength = 0.25;
inline constexpr double FrameLength = 0.05;
inline constexpr int GameFramesPerLocksetpTurn = 5;
inline constexpr int GameFramesPerSecond = 20;

inline constexpr int kMaxPlayers = 4;
inline constexpr int RIGHT_SIDE_PLAYER_ID = 2;  // the seat of the AI opponent

inline constexpr int kKingId = 1;          // the King of every battle, and his level-up row
inline constexpr int kFirstUnitId = 1000;  // hero ids lie below
inline constexpr int kUnitSlots = 6;       // base units of a race, and units brought to a battle
inline constexpr int kMaxStar = 5;         // of heroes and hero skills
inline constexpr int kBoxSlots = 4;
inline constexpr int kRenameDiamonds = 188;  // for every name after the first

// The numbers that the server's constant list sets, each by its name. Times are in seconds.
// A battle takes a copy when it is set up, so that a later list cannot split its players.
struct Constants {
  // Sets the member named `key`; false when there is none, or it cannot hold the value.
  bool Set(std::string_view key, double value);
  // Every member's name and value.
  std::vector<std::pair<std::string, double>> List() const;

  bool operator==(const Constants&) const = default;

  // What each player starts a battle with.
  int INIT_COIN = 400;
  int INIT_WOOD = 50;
  int INIT_FARMER = 1;
  int INIT_TECH = 1;

  double INIT_PREPARE_TIME = 40;  // before the first wave
  double PREPARE_TIME = 20;       // between waves
  double SPAWN_MON_TIME = 0.5;    // between the spawns of a wave

  double WOOD_RATIO = 0.25;  // wood per second, farmer and tech level
  int FARMER_COIN = 50;
  int FARMER_POWER = 300;  // total power needed to buy a farmer
  int MAX_FARMER = 8;

  int KING_MAX_LEVEL = 20;  // for each kind of upgrade
  int ROLE_MAX_LEVEL = 100;
  int BUY_SUPER_MONSTER_WAVE = 10;

  int REFRESH_COST = 50;      // wood for the first new offer of units
  int REFRESH_COST_ADD = 50;  // and the rise with each further one
  int MAX_REFRESH = 3;

  // Total power needed to place the hero, and to raise it to levels 5 and 10.
  int ADD_HERO_POWER = 300;
  int HERO_FIVE_POWER = 1500;
  int HERO_TEN_POWER = 4000;

  int ARENA_COST_NUM = 50;  // a ticket, in diamonds
  int ARENA_WAR_NUM = 100;  // a ticket, in war gold

  // Opening hours, by the server's clock.
  int ARENA_OPEN_TIME = 0;
  int ARENA_CLOSE_TIME = 24;
  int COOP_OPEN_TIME = 0;
  int COOP_CLOSE_TIME = 24;

  int MAX_FRIEND_NUM = 50;
  int NAME_MAX_LEN = 7;  // in characters

  int GoldLotteryTimeGap = 600;
  int DiamondLotteryTimeGap = 86400;

  int ItemID_Gold = ItemID::Gold;
  int ItemID_Diamond = ItemID::Diamond;
  int ItemID_Stamina = 20005;
  int ItemID_Force = 20008;

  // Gaps between heartbeats: in the menus, in network battles and in replays.
  double HB_GAP_NORMAL = 8;
  double HB_GAP_BATTLE = 2;
  double HB_GAP_VIDEO = 32;
  int MAX_RETRY_CONNECT_TIME = 5;   // attempts per round
  int MAX_RETRY_CONNECT_ROUND = 2;  // rounds before the player is logged out
  double SHOW_WAITING_DIG_DELAY = 0.5;
  int FrameBuffer = 1;  // the smallest input buffer of a network battle, in turns
};

}  // namespace qz
