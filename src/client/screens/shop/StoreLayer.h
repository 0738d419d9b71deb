// The store: a tab for each department, its shelf, and the button that buys the chosen entry. It
// changes no item counts; the server pushes those.
#pragma once

#include <map>

#include "client/app/Screens.h"
#include "client/screens/shop/StoreShelf.h"
#include "client/ui/BaseDlg.h"
#include "engine/widget/ListView.h"
#include "rules/Calendar.h"

namespace client {

class ReplyWait;
class StoreCell;
class TabButton;

class StoreLayer : public BaseDlg {
 public:
  explicit StoreLayer(const screen::Store& request) : StoreLayer(request.kId, request.tab) {}

 protected:
  struct Department {
    qz::BuyType kind;
    const char* name;
  };

  StoreLayer(qz::UIModule id, std::optional<qz::BuyType> firstTab);

  void onEnter() override;
  // The tabs, in order.
  virtual std::vector<Department> GetTypsData() const;
  // Tells the player what has been bought; chests have their own reveal.
  virtual void AnnouncePurchase(const qz::ItemAmount& goods);
  // Does nothing for a kind that has no tab here.
  void SelectTab(qz::BuyType kind);

 private:
  void onCreate() override;
  void PlayEnterAni() override;
  // The top bar counts gold and war gold; the store adds the diamonds that chests cost.
  void OnItemUpdate() override;
  void DidEnter() override;

  // From 1; 0 for a kind that has no tab here.
  int TabOf(qz::BuyType kind) const;
  void InitTabs();
  void InitCountDown();
  void CountDown();

  void UpdatePanels(qz::BuyType kind);
  void RequestShelf() const;
  void OnShelf(qz::BuyType kind, StoreShelf shelf);
  void ShowShelf();
  StoreCell* GetCell(int position) const;
  void OnStoreItemClicked(int position);
  void ShowQuestion();
  const StoreEntry* GetSelected();

  void Purchase();
  void ListenForPurchases();
  // True when it answers a purchase of this screen, and that was made.
  bool SettlePurchase(qz::BuyType kind, int commodityId, int state);
  void LowerStock(qz::BuyType kind, int commodityId);

  qz::BuyType kind_;
  std::map<qz::BuyType, StoreShelf> shelves_;
  int selected_ = 0;  // a position; 0 for none
  int purchasesInFlight_ = 0;
  qz::TimeStamp restockTime_ = 0;
  ReplyWait* wait_ = nullptr;
  TabButton* tabs_ = nullptr;
  ListView* list_ = nullptr;
};

}  // namespace client
