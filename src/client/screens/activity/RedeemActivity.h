// The page that redeems a gift code through the account service.
#pragma once

#include "client/screens/activity/ActivityPage.h"

namespace client {

class RedeemActivity final : public ActivityPage {
 public:
  // Whether it lies in the activity centre, or in the dialog of its own.
  enum class Host { Centre, Dialog };

  explicit RedeemActivity(Host host = Host::Centre);

 private:
  void SendCode();

  const char* successKey_;
  bool pending_ = false;
};

}  // namespace client
