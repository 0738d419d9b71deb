// The banner that announces a completed achievement, and removes itself.
#pragma once

#include <string>

#include "client/app/Prelude.h"
#include "client/ui/toolkit/Toast.h"
#include "engine/widget/Widget.h"

namespace client {

class AchievementToast final : public Widget {
 public:
  // From its start until it begins to fade.
  static constexpr double kSeconds = 3.35;

  AchievementToast(const std::string& picture, std::string name, std::string description);

  // The heights, in scene coordinates, that the banner covers while it stands.
  static qz::ToastBand GetBand();
};

}  // namespace client
