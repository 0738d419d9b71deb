// The page that gives a reward on each of the first seven days on which the player signs in.
#pragma once

#include "client/screens/activity/ActivityPage.h"

namespace war {
class SignResponse;
}  // namespace war

namespace client {

class NewSignActivity final : public ActivityPage {
 public:
  NewSignActivity();

 private:
  void onEnter() override;
  void Refresh();
  void ShowDay(int day, bool isNext);
  void SendSignIn();
  void OnSignIn(const war::SignResponse& reply);

  int count_ = 0;  // days signed, as of the last refresh
  bool pending_ = false;
};

}  // namespace client
