/*
 * Adds a checked state to a button: a press that ends flips it, and Draw lays the mark over the
 * button while it is set.
 */
#include "engine/widget/CheckBox.h"

namespace engine {

CheckBox::CheckBox(std::string_view box, std::string_view mark)
    : Button(box), mark_(LookUp(mark)) {}

CheckBox& CheckBox::SetMark(std::string_view picture) {
  mark_ = LookUp(picture);
  return *this;
}

// Leaves the toggle handler uncalled; that is for presses.
CheckBox& CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  return *this;
}

CheckBox& CheckBox::OnToggle(std::function<void(bool)> handler) {
  toggleHandler_ = std::move(handler);
  return *this;
}

void CheckBox::onPress(PressPhase phase, const Touch& /*touch*/) {
  if (phase != PressPhase::Ended) return;
  checked_ = !checked_;
  // Calls a copy, so the handler may replace itself through OnToggle while it runs.
  if (const auto handler = toggleHandler_) handler(checked_);
}

void CheckBox::Draw(Renderer& renderer, const Paint& paint) {
  Button::Draw(renderer, paint);
  if (!checked_ || !mark_) return;
  renderer.DrawPicture(*mark_, {GetSize().Center() - mark_->size.Center(), mark_->size}, paint);
}

}  // namespace engine
