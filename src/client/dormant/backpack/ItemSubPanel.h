// The item panel's question before it composes or breaks an item: what is spent, and what it gives.
#pragma once

#include "client/dormant/backpack/Backpack.h"
#include "engine/scene/Node.h"
#include "rules/enums/ItemEnums.h"

namespace client {

class ItemSubPanel final : public Node {
 public:
  struct Offer {
    qz::ItemUseType use;
    qz::ItemAmount owned;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
  };

  ItemSubPanel(Offer offer, const Backpack& backpack);

  // Whether the player has what it costs.
  bool IsAffordable() const { return price_ && *price_ <= owned_; }
  // Of a skill book's two targets: 1 or 2.
  int GetOption() const { return option_; }
  Node& GetSourceFrame() const { return Find("kuang_1"); }
  Node& GetTargetFrame() const { return FrameOf(option_); }

 private:
  Node& FrameOf(int option) const;
  void ChooseOption(int option);
  void ShowTarget(int itemId, std::string amount);
  void SetPrice(int price);

  int owned_;
  std::optional<int> price_;  // none for an item without a rule
  int option_ = 1;
};

}  // namespace client
