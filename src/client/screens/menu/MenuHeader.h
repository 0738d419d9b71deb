// Keeps the top of the main menu current: portrait, name, rank and the three purses.
#pragma once

#include "client/app/EventDispatcher.h"
#include "engine/text/Label.h"

namespace client {

class RollNumberLabel;

class MenuHeader final : public Listening<Node> {
 public:
  explicit MenuHeader(Node& layout);

 private:
  void ShowName();
  void ShowPortrait();
  void ShowWallet();
  void ShowStanding();
  void ShowRank(int stars, std::optional<int> place);

  Node& layout_;
  Label& warGold_;
  RollNumberLabel& gold_;
  RollNumberLabel& diamonds_;
};

}  // namespace client
