// Offers war gold for all the debris of a hero or skill that has no more use for it.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

class ExchangeDebrisDlg final : public BaseDlg {
 public:
  explicit ExchangeDebrisDlg(const screen::ExchangeItem& request);

 private:
  void onCreate() override;
  void onEnter() override;
  void ShowSide(std::string_view panel, int itemId);
  void Exchange();

  int itemId_;
  int ownNum_;
};

}  // namespace client
