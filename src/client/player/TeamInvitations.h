// The team invitation that waits for the main menu. The server may invite a player who is still on
// a battle's result or loading the menu, where nothing could answer; the invitation is kept until
// the menu takes it, so that it is neither lost nor shown twice. A newer one replaces it.
#pragma once

#include <optional>
#include <string>

#include "client/player/Subscriptions.h"

namespace war {
class InviteTeamResponse;
}

namespace client {

struct TeamInvitation {
  std::string invite_uid;  // the leader's account
  int team_id = 0;
};

class TeamInvitations {
 public:
  TeamInvitations();

  // Hands the waiting invitation over, once. TEAM_INVITED says that one has come.
  std::optional<TeamInvitation> TakeTeamInvitation() { return std::exchange(invitation_, {}); }

 protected:
  void Reset() { invitation_.reset(); }

 private:
  void OnInviteTeam(const war::InviteTeamResponse& push);

  std::optional<TeamInvitation> invitation_;
  Subscriptions handlers_;
};

}  // namespace client
