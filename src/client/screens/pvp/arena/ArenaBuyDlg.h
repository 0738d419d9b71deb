// Sells an arena ticket for war gold or for diamonds.
#pragma once

#include <functional>

#include "client/ui/BaseDlg.h"
#include "rules/Items.h"
#include "rules/enums/ErrorCode.h"

namespace client {

class ArenaBuyDlg final : public BaseDlg {
 public:
  struct Actions {
    std::function<void()> payWarGold;
    std::function<void()> payDiamonds;
    std::function<void()> decline;  // a touch outside
  };

  explicit ArenaBuyDlg(Actions actions) : actions_(std::move(actions)) {}

 private:
  void onCreate() override;
  void close() override;
  void Offer(std::string_view button, qz::ItemAmount price, qz::ErrorCode shortage,
             std::function<void()> pay);

  Actions actions_;
};

}  // namespace client
