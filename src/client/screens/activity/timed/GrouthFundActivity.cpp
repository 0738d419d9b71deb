/*
 * Sells the fund once and unlocks its steps. Buy disables the button and sends the request; the
 * reply or a rejoin ends in Refresh, which enables the button again, shows it only while the fund
 * is unbought and rebuilds the steps.
 */
#include "client/screens/activity/timed/GrouthFundActivity.h"

#include "client/player/ActivityDataManager.h"
#include "client/player/Replies.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/StoreProto.pb.h"

namespace client {

void GrouthFundActivity::InitUI() {
  qz::BtnAddTouch(Find<Button>("Button_buy"), [this] { Buy(); });
  Refresh();
}

void GrouthFundActivity::onEnter() {
  CommonActivity::onEnter();
  Hold(g_Net->Register<qz::RequestID::BuyStore>(
      [this](const war::BuyItemResponse& reply, const war::BuyItemRequest* sent) {
        // BuyStore serves other purchases too, so only the fund's own id is handled.
        if (!sent || sent->id() != ActivityDataManager::kFundId) return;
        // Must precede Refresh, which reads HasFund for the button and for each step's condition.
        if (CheckSuccess(reply.state())) ActivityDataManager::GetInstance().MarkFundBought();
        Refresh();
      }));
  // The answer to a purchase may have gone down with the link.
  AddCustomEvent<qz::JOIN_GAME>([this] { Refresh(); });
}

bool GrouthFundActivity::CheckCondition(const ActivityItem& step) const {
  return ActivityDataManager::GetInstance().HasFund() && CommonActivity::CheckCondition(step);
}

void GrouthFundActivity::Refresh() {
  const bool bought = ActivityDataManager::GetInstance().HasFund();
  Find<Button>("Button_buy").SetEnabled(true).SetVisible(!bought);
  Find("Text_bought").SetVisible(bought);
  ShowSteps();
}

void GrouthFundActivity::Buy() {
  Find<Button>("Button_buy").SetEnabled(false);
  war::BuyItemRequest request;
  request.set_id(ActivityDataManager::kFundId);
  g_Net->Send<qz::RequestID::BuyStore>(request);
}

}  // namespace client
