/*
 * Narrows the store to the gold and war gold tabs, and announces a purchase with a toast.
 */
#include "client/screens/shop/StoreDiamondsLayer.h"

#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/ui/toolkit/Toast.h"

namespace client {

void StoreDiamondsLayer::onEnter() {
  StoreLayer::onEnter();
  AddCustomEvent<qz::OPEN_DIAMOND_STORE>([this](const qz::OPEN_DIAMOND_STORE& event) {
    // A request without a tab leaves the tab that is open as it is.
    if (event.tab) SelectTab(*event.tab);
  });
}

std::vector<StoreLayer::Department> StoreDiamondsLayer::GetTypsData() const {
  return {{qz::BuyType::Gold, "金币"}, {qz::BuyType::WarGold, "战币"}};
}

void StoreDiamondsLayer::AnnouncePurchase(const qz::ItemAmount& /*goods*/) {
  qz::alert(qz::w("a00262"));
}

}  // namespace client
