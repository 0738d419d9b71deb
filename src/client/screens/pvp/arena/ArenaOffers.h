// The three units on offer at each pick of the arena, and the one that the player has marked.
// An offer stands from the moment its cards have come in with their units until they are withdrawn:
// a card takes taps as soon as it shows its unit, and cards on their way out look dimmed and take
// none, so that no tap falls on a card that cannot be picked.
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
  struct Listeners {
    std::function<void(int unitId)> onMark;
    std::function<void()> onStand;  // every card is in and shows its unit
  };

  ArenaOffers(Node& panel, Listeners listeners);
  ArenaOffers(const ArenaOffers&) = delete;

  // The buttons pop in, blank until Show fills them.
  void Deal();
  void Show(std::vector<int> unitIds);
  void Withdraw();
  bool Stands() const { return landed_ && !unitIds_.empty(); }
  // Clears the mark.
  std::optional<Offer> TakeMarked();

 private:
  void ChoiceButtonsClicked(int index);
  void Mark(std::optional<int> index);
  void ScaleInTurn(double scale, std::function<void()> then);
  void AnnounceIfStanding();

  std::vector<Button*> buttons_;
  std::vector<int> unitIds_;
  std::optional<int> marked_;
  bool landed_ = false;
  Listeners listeners_;
};

}  // namespace client
