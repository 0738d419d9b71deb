/*
 * Shows the lock as a bar that empties from 100 to 0.
 */
#include "client/battle/hud/controls/TechButton.h"

#include "engine/Engine.h"

namespace client {
namespace {

constexpr const char* kPicture = "UI/battle/kejianniu.png";

}  // namespace

TechButton::TechButton() : Button(kPicture, {}, kPicture) {
  SetName("Button_tech");
  SetSize(AddChild(LoadLayout("TechButton")).GetSize());
}

void TechButton::PlayCD() {
  SetEnabled(false);
  // The bar's own action ends the lock, so the display and the button cannot disagree.
  Find("Bar_lock").Run(Sequence(ProgressFromTo(kLockSeconds, 100, 0), Call([this] {
                                  SetEnabled(true);
                                })));
}

}  // namespace client
