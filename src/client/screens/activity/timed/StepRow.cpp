/*
 * Builds a row from the given layout and lets a tap claim it: onClaim runs, then the result of
 * AfterReceive is kept in stamp_. Reopen removes that stamp and shows the button again, and does
 * nothing when there is none.
 */
#include "client/screens/activity/timed/StepRow.h"

#include "client/ui/Toolkit.h"

namespace client {

StepRow::StepRow(std::string_view layout, bool received, std::function<void()> onClaim) {
  SetSize(AddChild(LoadLayout(layout)).GetSize());
  Find("Image_received").SetVisible(received);
  auto& button = Find<Button>("Button_get");
  button.SetVisible(!received);
  const auto claim = [this, &button, onClaim = std::move(onClaim)] {
    onClaim();
    stamp_ = qz::AfterReceive(button);
  };
  qz::BtnAddTouch(button, claim, qz::ButtonEffectType::Short);
}

void StepRow::SetClaimable(bool claimable) { Find<Button>("Button_get").SetEnabled(claimable); }

void StepRow::Reopen() {
  if (!stamp_) return;
  stamp_.Remove();
  Find("Button_get").SetVisible(true);
}

}  // namespace client
