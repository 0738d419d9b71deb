// Offers a unit for any one of its prices.
#pragma once

#include "client/app/Screens.h"
#include "client/screens/collection/common/UnlockDlg.h"
#include "rules/tables/ActorInfo.h"

namespace client {

class ReplyWait;

class UnitUnlockDlg final : public UnlockDlg {
 public:
  UnitUnlockDlg(const screen::UnitUnlock& request, const qz::ActorInfo& unit)
      : UnlockDlg(request.kId, request.iconPos), unit_(unit) {}

 private:
  void onCreate() override;
  void onEnter() override;
  void Announce() override;

  void OfferPrices();
  void UnlockBy(qz::UnlockPayType pay, qz::ItemAmount price);
  void UnlockResponse(int state, int unitId);

  // Refers to the caller's record without copying it, so that record must outlive the dialog.
  const qz::ActorInfo& unit_;
  // Null until onCreate adds it, so onCreate has to run before UnlockBy or UnlockResponse uses it.
  ReplyWait* wait_ = nullptr;
};

}  // namespace client
