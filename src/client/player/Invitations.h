// The friend's invitation, to a duel or to a team, that waits for a screen able to answer it. The
// server may invite a player who is still on a battle's result, its rank animation or the menu's
// loading, where nothing could answer; the invitation is kept until the menu takes it, so that it
// is neither lost nor shown twice. A newer one replaces it; a duel called off meanwhile is dropped.
#pragma once

#include <optional>
#include <string>

#include "client/player/Subscriptions.h"

namespace war {
class FriendBattleAnswerResponse;
class FriendBattleResultAnswerResponse;
class InviteTeamResponse;
}  // namespace war

namespace client {

struct Invitation {
  enum class Kind { Duel, Team };
  Kind kind = Kind::Duel;
  std::string from;  // the inviting friend's account
  int team_id = 0;   // for a team
};

class Invitations {
 public:
  Invitations();

  // Hands the waiting invitation over, once. INVITED says that one has come.
  std::optional<Invitation> TakeInvitation() { return std::exchange(invitation_, {}); }

 protected:
  void Reset() { invitation_.reset(); }

 private:
  void OnChallenge(const war::FriendBattleAnswerResponse& push);
  void OnDuelAnswer(const war::FriendBattleResultAnswerResponse& push);
  void OnInviteTeam(const war::InviteTeamResponse& push);
  void Keep(Invitation invitation);

  std::optional<Invitation> invitation_;
  Subscriptions handlers_;
};

}  // namespace client
