// The ring of the own King: wood buys him health, attack or recovery, in any phase, and the ring
// stays open for more.
#pragma once

#include "client/battle/hud/menus/RingMenu.h"

namespace battle {
class ActorBase;
}  // namespace battle

namespace client {

class KingMenu final : public RingMenu {
 public:
  explicit KingMenu(battle::ActorBase& king);

 private:
  void onEnter() override;
  std::vector<Entry> GetConfig() const override;
  void OnSelected(const Entry& entry) override;
  void OnConfirmed(const Entry& entry) override;
  void RequestClose() override;

  void ShowTip();

  int selectedTag_ = 0;
};

}  // namespace client
