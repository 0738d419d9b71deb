// The store that sells gold and war gold. It may lie over the main store.
#pragma once

#include "client/screens/shop/StoreLayer.h"

namespace client {

class StoreDiamondsLayer final : public StoreLayer {
 public:
  explicit StoreDiamondsLayer(const screen::StoreDiamonds& request)
      : StoreLayer(request.kId, request.tab) {}

 private:
  void onEnter() override;
  std::vector<Department> GetTypsData() const override;
  void AnnouncePurchase(const qz::ItemAmount& goods) override;
};

}  // namespace client
