// The ring of the own altar, which summons one of the player's heroes, and that of the hero, which
// raises or sells him.
#pragma once

#include "client/battle/hud/menus/RingMenu.h"
#include "rules/tables/ActorInfo.h"

namespace battle {
class ActorBase;
}  // namespace battle

namespace client {

class HeroMenu final : public RingMenu {
 public:
  explicit HeroMenu(battle::ActorBase& heroOrAltar);

 private:
  std::vector<Entry> GetConfig() const override;
  void OnSelected(const Entry& entry) override;
  void OnConfirmed(const Entry& entry) override;
  void RequestClose() override;

  std::vector<Entry> GetHeroConfig() const;
  static std::vector<Entry> GetHeroAltarConfig();
  qz::ActorInfo GetHeroAtNextLevel() const;

  // The actor as it was when the ring opened.
  const int tileId_;
  int iLevel_ = 1;
  std::optional<qz::ActorInfo> hero_;  // nothing for an altar
};

}  // namespace client
