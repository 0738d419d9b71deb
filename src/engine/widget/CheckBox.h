// A button that every tap switches on or off.
#pragma once

#include <functional>
#include <string_view>

#include "engine/widget/Button.h"

namespace engine {

class CheckBox : public Button {
 public:
  // The mark is drawn over the centre of the box while it is checked.
  explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

  CheckBox& SetMark(std::string_view picture);
  bool IsChecked() const { return checked_; }
  // Does not call the handler.
  CheckBox& SetChecked(bool checked);
  CheckBox& OnToggle(std::function<void(bool checked)> handler);

 protected:
  void onPress(PressPhase phase, const Touch& touch) override;
  void Draw(Renderer& renderer, const Paint& paint) override;

 private:
  PictureRef mark_;
  std::function<void(bool)> toggleHandler_;
  bool checked_ = false;
};

}  // namespace engine
