// One chest slot of the main menu: empty, waiting to be started, counting down, or ready.
#pragma once

#include "client/player/ChestSlots.h"
#include "client/screens/menu/Chest.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {

class BoxButton final : public Button {
 public:
  BoxButton();

  // Null, or a record that is not of a chest with an opening time, shows an empty slot.
  void SetData(const BoxData* box);
  qz::BoxState GetState() const { return state_; }

 private:
  void Update(double dt);
  void Redraw(qz::BoxState state);
  void ShowStartHint();
  void ShowCountdown(Node& icon);
  void ShowReady(Node& icon);

  void OnTapped();
  void OfferShare();
  void ShareForDouble();
  void Receive(ChestGold gold);

  BoxData box_;
  qz::BoxState state_ = qz::BoxState::Empty;  // as shown: the record never says Opened
  double cdTime_ = 0;
  NodeRef<Label> countdown_;
  Token share_;
  NodeRef<> offer_;  // the share's box, while it stands
};

}  // namespace client
