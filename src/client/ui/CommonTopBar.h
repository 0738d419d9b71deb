// The bar along the top of the full screens: back, the wallet, chat and settings.
#pragma once

#include "client/app/EventDispatcher.h"
#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Button.h"

namespace client {

class RollNumberLabel;

class CommonTopBar final : public Listening<Layer> {
 public:
  CommonTopBar();

  // The bar's height in design units, as its layout draws it.
  double GetStripHeight() const { return Find("Image_bg").GetSize().height; }

  Button& GetBackButton() const { return Find<Button>("Button_back"); }
  // Rolls the counters to what the player has now, less what a reveal is still to show.
  void CountToWallet();
  void MarkChat(bool unread);
  void PlayExitAni();

 private:
  RollNumberLabel* warGold_;
  RollNumberLabel* gold_;
};

// Puts the sign of unread messages on a chat button, unless the chat is open, or takes it off.
void MarkChatButton(Node& button, bool unread);

}  // namespace client
