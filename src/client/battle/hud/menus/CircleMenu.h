// The ring of an own unit: sell it, or evolve it along one of its branches.
#pragma once

#include "client/battle/hud/menus/RingMenu.h"

namespace battle {
class ActorBase;
}  // namespace battle

namespace client {

class CircleMenu final : public RingMenu {
 public:
  explicit CircleMenu(battle::ActorBase& unit);

 private:
  std::vector<Entry> GetConfig() const override;
  void OnSelected(const Entry& entry) override;
  void OnConfirmed(const Entry& entry) override;
  void RequestClose() override;

  // The unit as it was when the ring opened.
  const int tileId_;
  int iLevel_ = 1;
  std::vector<int> nextIds_;
};

}  // namespace client
