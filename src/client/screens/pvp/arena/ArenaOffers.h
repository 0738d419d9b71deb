// The three units on offer at each pick of the arena, and the one that the player has marked.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/widget/Button.h"

namespace client {

class ArenaOffers {
 public:
  struct Offer {
    int index = 0;  // from 0, as the server counts
    int unitId = 0;
  };

  ArenaOffers(Node& panel, std::function<void(int unitId)> onMark);
  ArenaOffers(const ArenaOffers&) = delete;

  // The buttons pop in, blank until Show fills them.
  void Deal();
  void Show(std::vector<int> unitIds);
  void Withdraw();
  // Clears the mark.
  std::optional<Offer> TakeMarked();

 private:
  void ChoiceButtonsClicked(int index);
  void Mark(std::optional<int> index);
  void ScaleInTurn(double scale);

  std::vector<Button*> buttons_;
  std::vector<int> unitIds_;
  std::optional<int> marked_;
  std::function<void(int unitId)> onMark_;
};

}  // namespace client
