// The base of the activity centre's pages: a node as large as its layout. A page that is not
// selected is only hidden, so its timers and handlers go on until the centre closes.
#pragma once

#include <string_view>

#include "client/app/EventDispatcher.h"
#include "client/app/Prelude.h"
#include "engine/widget/Widget.h"

namespace client {

class ActivityPage : public Listening<Widget> {
 protected:
  explicit ActivityPage(std::string_view layout);
};

}  // namespace client
