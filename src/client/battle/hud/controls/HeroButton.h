// Places the hero's altar: a tap arms it, and the next tap on the map picks the tile. It is hidden
// from then until the hero is sold.
#pragma once

#include "battle/core/Focus.h"
#include "client/app/EventDispatcher.h"
#include "engine/widget/Button.h"

namespace client {

class HeroButton final : public Listening<Button>, public battle::FocusNode {
 public:
  HeroButton();

  void ActiveFocus() override;
  void InactiveFocus() override;
  void DoFocus(qz::Point screenPoint) override;

 private:
  void onEnter() override;
  void onExit() override;

  void Arm();
  void AddHeroBuilding(qz::Point screenPoint);
};

}  // namespace client
