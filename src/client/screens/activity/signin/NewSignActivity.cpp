/*
 * Shows the days' rewards and claims the next one. Refresh copies the signed-day count from g_User
 * into count_, and the cards and the handling of the reply work from it. pending_ is set when a
 * request goes out and cleared by its reply or by a rejoin, so this page has one request open at a
 * time.
 */
#include "client/screens/activity/signin/NewSignActivity.h"

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/activity/signin/SignInCell.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "protocol/pb/UserProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kNextDayEffectScale = 0.7;

}  // namespace

NewSignActivity::NewSignActivity() : ActivityPage("NewSignIn") {
  qz::BtnAddTouch(
      Find<Button>("Button_get_3"), [this] { SendSignIn(); }, qz::ButtonEffectType::Short);
}

void NewSignActivity::onEnter() {
  Hold(g_Net->Register<qz::RequestID::NewSignIn>(
      [this](const war::SignResponse& reply) { OnSignIn(reply); }));
  // The rejoin tells what became of a sign-in whose answer went down with the link.
  AddCustomEvent<qz::JOIN_GAME>([this] {
    pending_ = false;
    Refresh();
  });
  Refresh();
}

void NewSignActivity::Refresh() {
  count_ = g_User->GetSignInDay(SignIn::SevenDay);
  const bool canSignIn = g_User->CanSignIn(SignIn::SevenDay);

  auto& button = Find<Button>("Button_get_3");
  button.SetTitle(qz::w(canSignIn ? "a00058" : "a00059"));
  qz::EnableButton(button, canSignIn);
  Find<Sprite>("Image_8").SetPicture(canSignIn ? "UI/activity/anniubantoumingdi.png"
                                               : "UI/activity/anniubantoumingdi_huise.png");
  // With count_ at 2 and a sign-in open, days 1 and 2 are drawn as signed and day 3 as next; once
  // today is signed, no day is next.
  for (int day = 1; day <= qz::kSignInDays; ++day) ShowDay(day, canSignIn && day == count_ + 1);
}

void NewSignActivity::ShowDay(int day, bool isNext) {
  auto& cell = Find<Sprite>(fmt::format("Day_{}", day));
  Find<Label>(fmt::format("label{}", day)).SetText(qz::w("a00202", day));
  const qz::ItemAmount* reward = qz::Tables().activities.GetSignInfo(day);
  const qz::ItemInfo* item = reward ? qz::Tables().items.GetItemInfo(reward->itemId) : nullptr;
  // A day without a reward or a known item keeps its caption, set above, and the rest of its card
  // is left alone.
  if (!item) return;

  const bool isSigned = day <= count_;
  ShowSignInCell(cell, *reward, isSigned);
  cell.Find<Label>("Text_name").SetText(item->name);
  if (day == qz::kSignInDays) {
    cell.SetPicture(isSigned ? "UI/activity/diqitiandikuang_huise.png"
                             : "UI/activity/diqitiandikuang.png");
  }
  if (isNext) {
    Node& icon = cell.Find("Panel_icon");
    // Divided by the icon's own scale, which the child inherits: at 0.5 the effect gets 1.4 and
    // still appears at 0.7.
    qz::CreateUIEffect(icon, qz::UIEffect("EFT_dedaojineng_02"),
                       {.scale = kNextDayEffectScale / icon.GetScale(), .zorder = -1, .loop = true})
        .SetName("Effect_next");
  }
}

void NewSignActivity::SendSignIn() {
  if (pending_ || !g_User->CanSignIn(SignIn::SevenDay)) {
    qz::alertErrorMsg(qz::ErrorCode::RECEIVED_ALREADY);
    return;
  }
  pending_ = true;
  g_Net->Send<qz::RequestID::NewSignIn>();
}

void NewSignActivity::OnSignIn(const war::SignResponse& reply) {
  if (!std::exchange(pending_, false)) {
    // It answers the same page in another dialog, whose handler may be yet to run.
    After(0, [this] { Refresh(); });
    return;
  }
  // A reply without a state counts as success.
  if (!reply.has_state() || CheckSuccess(reply.state())) {
    // count_ still holds the number from the last Refresh, so with 2 signed both the stored count
    // and the reward are for day 3; Refresh must come after.
    g_User->SetSignInDay(count_ + 1);
    g_User->UpdateSignInTime(SignIn::SevenDay);
    if (const qz::ItemAmount* reward = qz::Tables().activities.GetSignInfo(count_ + 1)) {
      InformationManager::GetInstance().ShowInfoDlg(ItemReward{{*reward}});
    }
  }
  Refresh();
}

}  // namespace client
