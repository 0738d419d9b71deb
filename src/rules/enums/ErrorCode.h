// The result codes of the server's replies. A code's text has the key "error" + its number.
#pragma once

#include "rules/enums/Enum.h"

namespace qz {

enum class ErrorCode {
  FAIL = 0,
  SUCCESS = 1,
  RECEIVED_ALREADY = 2,
  WOOD_NOT_ENOUGH = 3,
  COIN_NOT_ENOUGH = 4,
  NOT_FRIEND = 5,
  MAX_SPRITE = 6,
  FORBIDDEN_IN_BATTLE = 7,
  POS_INVALID = 8,
  POS_USED = 9,
  MISSION_LOCKED = 10,
  TO_BE_CONTINUED = 11,
  POWER_NOT_ENOUGH = 12,
  MAX_TECH = 13,
  PRE_UNIT_LOCKED = 14,
  CHANCE_NOT_ENOUGH = 15,
  INVITE_SELF = 16,
  PRE_MISSION_LOCKED = 17,
  UNIT_LOCKED = 18,
  NOT_SIGNIN = 19,
  LEVEL_MAX = 101,
  STORE_NOT_ENOUGH = 103,
  STORE_CHOICE_EMPTY = 104,
  INVITE_ID_INVALID = 1032,
  ACCOUNT_TAKEN = 1040,
  DIAMOND_NOT_ENOUGH = 2000,
  WARGOLD_NOT_ENOUGH = 2001,
  GOLD_NOT_ENOUGH = 2002,
  MATERIAL_NOT_ENOUGH = 2003,
  ROOM_NOT_EXIT = 3000,
  IN_TEAM = 3001,
  MATCHED = 3002,
  LOADING = 3003,
  LOADED = 3004,
  IN_BATTLE = 3005,
  VERIFY_ABNORMAL = 3011,
  FRIEND_OFFLINE = 4000,
  FRIEND_BUSY = 4001,
  E_4002 = 4002,
  E_4003 = 4003,
  E_4004 = 4004,
  MY_FRIEND_MAX = 4005,
  OTHER_FRIEND_MAX = 4006,
  NO_FRIEND = 4007,
  REPEAT_FRIEND = 4008,
  INVALID_FRIEND = 4009,
  CODE_INVALID = 10020,
  CODE_REDEEMED = 10021,
  CODE_EXPIRED = 10030,
};

enum class ResponseState { Success = 1 };

// Whether the `state` of a reply reports success.
constexpr bool IsSuccess(int state) { return Is(state, ErrorCode::SUCCESS); }

}  // namespace qz
