// The shop in which wood sends extra monsters against the other side, while the battle goes on.
#pragma once

#include <array>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "engine/widget/Button.h"

namespace qz {
struct ActorInfo;
struct MonBuyInfo;
}  // namespace qz

namespace client {

class BuyMonsterDlg final : public BaseDlg {
 public:
  BuyMonsterDlg() : BaseDlg(qz::UIModule::BuyMonster) {}

 private:
  struct MonsterOffer {
    const qz::MonBuyInfo& row;
    const qz::ActorInfo& info;
  };
  // An offer of the open tab.
  struct Item {
    MonsterOffer offer;
    Button& button;
  };

  void onCreate() override;
  void onEnter() override;

  void InitData();
  void InitUI();
  Button& GetTabButton(int tab) const;
  void OnTabClicked(int tab);
  void RefreshPageView();
  void FillItem(Button& button, const MonsterOffer& offer);
  void ShowPageNumber();
  void OnItemClicked(std::size_t index);
  void RefreshDetailUI();
  void RefreshCD();
  // Greys the monsters that cannot be bought now.
  void Update();
  void BuyMonster();

  std::array<std::vector<MonsterOffer>, 2> vData_;  // by tab
  int curTabIndex_ = 1;
  std::vector<Item> items_;
  std::optional<std::size_t> curItemIndex_;
};

}  // namespace client
