/*
 * Compares a cost in debris and gold with the wallet once, then lets the confirm button either
 * send the request or explain what is lacking. Offer stores the verdict in errorCode_, Confirm
 * acts on it, and OnReply starts the unlock animation when the server agrees. canClick links them:
 * it drops when a request leaves and returns with a refusal.
 */
#include "client/screens/collection/common/DebrisUnlockDlg.h"

#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kFingerScale = 1.2;
constexpr double kGlowScale = 2 * 0.6;  // twice the size of the frame, which is drawn at 0.6
constexpr double kCostSeconds = 0.5;    // how long the cost stays once the unlock is accepted

}  // namespace

void DebrisUnlockDlg::Offer(const qz::ItemCost& cost) {
  Node& lines = Find("Panel_items");
  ShowCostLines(lines, cost, "X ", true);
  for (Node* line : lines.GetChildren()) {
    qz::CreateUIEffect(line->Find("Node_icon"), qz::UIEffect("UI_kezhitishi_01"),
                       {.scale = kGlowScale});
  }
  if (!HasDebrisFor(cost)) {
    errorCode_ = qz::ErrorCode::MATERIAL_NOT_ENOUGH;
    lackIcon_ = lines.TryFind("Line_item/Icon");
  }
  // Tested last, so that with both short the gold error is the one kept.
  if (g_User->GetItemNum(qz::ItemID::Gold) < cost.gold) errorCode_ = qz::ErrorCode::GOLD_NOT_ENOUGH;

  qz::BtnAddTouch(Find<Button>("Button_cancel"), [this] { close(); });
  qz::BtnAddTouch(
      Find<Button>("Button_confirm"), [this] { Confirm(); }, qz::ButtonEffectType::Long);
}

void DebrisUnlockDlg::Confirm() {
  if (!canClick) return;
  if (!errorCode_) {
    canClick = false;
    return SendRequest();
  }
  qz::alertErrorMsg(*errorCode_);
  if (!lackIcon_) return;
  auto finger = Make<SkeletonUnit>(qz::UIEffect("UI_shouzhi_01"));
  finger->PlayAni("animation_02", true).SetScale(kFingerScale);
  qz::ShowRP(*lackIcon_, true, anchor::kCenter, std::move(finger));
}

void DebrisUnlockDlg::OnReply(int state) {
  if (canClick) return;  // it answers a dialog that has closed
  // Success leaves canClick false, so a touch outside the panel does not close the dialog during
  // the flight.
  canClick = !qz::IsSuccess(state);
  if (canClick) return;
  PlayUnlockAnim();
  Find("Panel_items").Run(Sequence(Delay(kCostSeconds), RemoveSelf()));
}

}  // namespace client
