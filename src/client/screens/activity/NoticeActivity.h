// The page with the notice of the chosen game server.
#pragma once

#include "client/screens/activity/ActivityPage.h"

namespace client {

class NoticeActivity final : public ActivityPage {
 public:
  NoticeActivity();
};

}  // namespace client
