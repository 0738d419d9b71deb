// The rewards for signing in, for time spent online and for inviting friends.
#pragma once

#include <map>

#include "rules/Items.h"
#include "rules/Lookup.h"

namespace qz {

class TableSource;

inline constexpr int kSignInDays = 7;

// Each reward has its single piece resolved; an unknown id gives null.
class ActivityInfoManager {
 public:
  using Rewards = std::map<int, ItemAmount>;

  explicit ActivityInfoManager(TableSource& source);

  const ItemAmount* GetSignInfo(int day) const { return FindIn(signIn_, day); }
  const Rewards& GetSignInfos() const { return signIn_; }
  const ItemAmount* GetOnlineInfo(int id) const { return FindIn(online_, id); }
  const Rewards& GetOnlineInfos() const { return online_; }
  const Rewards& GetInviteInfos() const { return invites_; }

 private:
  Rewards signIn_;
  Rewards online_;
  Rewards invites_;
};

}  // namespace qz
