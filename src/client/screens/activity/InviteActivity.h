// The page on which a player names their inviter, once, and sees how many have named them.
#pragma once

#include "client/screens/activity/ActivityPage.h"

namespace client {

class InviteActivity final : public ActivityPage {
 public:
  InviteActivity();

 private:
  void onEnter() override;
  void Refresh();
  void SendInviter();
  void OnAccepted(int inviter);

  bool pending_ = false;
};

}  // namespace client
