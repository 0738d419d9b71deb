// The events of the link, the player's data, the menus and the tutorial. Those of a running battle
// are in client/battle/BattleEvents.h.
#pragma once

#include <string>

#include "client/app/EventDispatcher.h"
#include "rules/enums/InterfaceEnums.h"
#include "rules/enums/ItemEnums.h"

namespace war {
class GetArenaResponse;
}  // namespace war

namespace qz {

// ---- The link ----

struct CONNECT_SUCCESS {};
struct LOST_CONNECT {};
struct RECONNECT {
  int attempt = 0;  // from 1; 0 when the player starts another round
};
struct RECONNECT_FAILED {};
struct JOIN_GAME {};     // after a login, and after every rejoin
struct STOP_WAITING {};  // takes every spinner down
struct UPDATE_NET {
  int type = 0;
};

// ---- The player's data has changed ----

struct USERDATA_UPDATE {};
struct UPDATE_NAME {};
struct PORTRAIT_UPDATE {};
struct USERDATA_BATTLE_UPDATE {};
struct HERO_UPDATE {
  bool bEvo = false;  // a hero has gained a star
};
struct SKILL_UPDATE {};
struct UNIT_UPDATE {};
struct ITEM_UPDATE {};
// The purses' counters are to show what the shown wallet holds now.
struct SHOWN_WALLET_UPDATE {};
struct BOX_UPDATE {};
struct ACHIEVE_UPDATE {};
struct TASK_UPDATE {};
struct MAIL_UPDATE {};
struct MISSION_UPDATE {};
struct ARENA_UPDATE {};
struct ACTIVITY_INITED {};
struct CLOSE_GIFT_PACK {};
struct UPDATE_FRIEND {
  bool show = false;
  bool RP = false;  // the red point is concerned
};
struct UPDATE_FRIEND_STATUS {};
// A friend's invitation waits for the main menu.
struct INVITED {};
struct RECEIVED_CHAT {
  bool unread = true;  // false once the messages have been read
};
// Another player's statistics have arrived.
struct OTHER_BATTLE_UPDATE {
  int playerId = 0;
  const war::GetArenaResponse& reply;
};

// ---- Screens ----

// Asks that screen to act as on the back key.
struct CLOSE_MODULE {
  UIModule id;
};
struct ON_All_DLG_CLOSE {};
struct CHECK_FIRST_ENTER {};
struct OPEN_DIAMOND_STORE {
  std::optional<BuyType> tab;  // absent when the store was asked for without one
};
struct ROLE_UPDATE {
  int id = 0;  // of the unit just unlocked
};
struct MISSION_CLOSE {};
struct SEARCH_FRIEND {
  std::string text;
};
struct UPDATE_RANK {
  int star = 0;
};
struct GET_ACTIVITY_AWARD {};
struct HERO_SKILL_HOLE {};

// ---- The tutorial ----

// Asks the open screens whether they hold the current step's target.
struct CHECK_GUIDE {};
struct GUIDE_CONTINUE {};
// The control that a step points at was used.
struct GUIDE_FINISHED {
  UIModule id;
};
// Each asks the tutorial's battle interface to present one of its parts.
struct GUIDE_SOLDIER {};
struct GUIDE_GOLD {};
struct GUIDE_WOOD {};
struct GUIDE_DATA {};
struct GUIDE_HERO {};
struct GUIDE_TECH {};
struct GUIDE_BUY_MON {};

}  // namespace qz
