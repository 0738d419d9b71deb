// One step of a timed activity: its rewards, what it asks, and the button that claims it.
#pragma once

#include <functional>
#include <string_view>

#include "client/app/Prelude.h"
#include "engine/widget/Widget.h"

namespace client {

class StepRow final : public Widget {
 public:
  // The layout has a "Button_get" and an "Image_received". A tap stamps the row at once.
  StepRow(std::string_view layout, bool received, std::function<void()> onClaim);

  void SetClaimable(bool claimable);
  // Takes back the stamp that a tap has put up.
  void Reopen();

 private:
  NodeRef<> stamp_;
};

}  // namespace client
