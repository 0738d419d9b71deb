// Friends, battle records and sharing, as client and server number them.
#pragma once

#include "rules/enums/Enum.h"

namespace qz {

enum class FriendType { Mine = 1, Recommend = 2, Apply = 3 };

// Friends are sorted by these values: those who can play come first.
// The server's values; friends are listed in this order. A player in a team room waits there for
// the team's match, and is as busy for anything else as one in battle.
enum class FriendStatus { NotFriend = -1, OnLine = 0, InTeam = 1, Busy = 2, OffLine = 3 };

enum class FriendChange { Apply = 1, Agree = 2, Delete = 3 };

// One against one, or two against two: the kind of a battle record and of a map skin.
enum class BattleKind { Single = 1, Double = 2 };

enum class ShareType { Wechat = 1, FB = 2 };

// The `type` of a mail: unread, or read with its attachment taken.
inline constexpr int kNewMail = 1;
inline constexpr int kDoneMail = 0;

}  // namespace qz
