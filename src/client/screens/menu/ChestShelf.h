// The main menu's four chest slots, and the server's answers about them.
#pragma once

#include <array>

#include "client/app/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "rules/Constants.h"

namespace war {
class GetBoxItemResponse;
}

namespace client {

class BoxButton;

class ChestShelf final : public Listening<Node> {
 public:
  explicit ChestShelf(Node& layout);

  // Shows the slots as they are now; a chest that has just been won flies in first.
  void Fill();

 private:
  struct Slot {
    int position = 0;
    BoxButton* button = nullptr;
    NodeRef<> flyingChest;
  };

  void ShowSettled();
  void Listen();
  void FlyIn(Slot& slot, int itemId);
  static void Land(const Slot& slot);
  static void OnReceived(const war::GetBoxItemResponse& reply, int position);

  Node& panel_;
  std::array<Slot, qz::kBoxSlots> slots_;
};

}  // namespace client
