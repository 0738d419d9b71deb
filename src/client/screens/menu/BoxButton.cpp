/*
 * Draws one chest slot and carries a tap through to the request for its contents. SetData() takes
 * the record and derives the shown state, Update() counts down each frame, and Redraw() rebuilds
 * the children for every change of state. The record's type and the shown state are kept apart: a
 * chest whose time has run out is still Opening in the record, but Opened on screen. A tap opens
 * the chest dialog, offers a share, or asks for the contents at once.
 */
#include "client/screens/menu/BoxButton.h"

#include "client/app/PlatformUtils.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/MessageBoxDlg.h"
#include "client/ui/toolkit/Share.h"
#include "rules/Chests.h"

namespace client {
namespace {

using qz::BoxState;

constexpr double kReadyLift = 20;
constexpr Vec2 kReadyGlowPlace{70, 90};

const char* BackgroundOf(BoxState state) {
  if (state == BoxState::Empty) return "UI/mainmenu_new/boxbg_0.png";
  return state == BoxState::Opened ? "UI/mainmenu_new/boxbg_2.png" : "UI/mainmenu_new/boxbg_1.png";
}

// An item without chest info, or with an opening time of zero, counts as no chest. This also lets
// SetData() use the chest info without a null check.
bool HoldsChest(const BoxData* box) {
  const qz::ChestInfo* chest = box ? qz::GetChestInfo(box->item_id) : nullptr;
  return chest && chest->time;
}

}  // namespace

BoxButton::BoxButton() : Button(BackgroundOf(BoxState::Empty)) {
  qz::BtnAddTouch(*this, [this] { OnTapped(); });
  EveryFrame([this](double dt) { Update(dt); });
}

void BoxButton::SetData(const BoxData* box) {
  box_ = HoldsChest(box) ? *box : BoxData{};
  cdTime_ = 0;
  if (box_.type == BoxState::Opening) {
    // Worked out afresh from the server's clock, which corrects any drift of the frame-by-frame
    // countdown.
    cdTime_ = static_cast<double>(
        qz::GetChestInfo(box_.item_id)->RemainingTime(box_.open_time, g_User->GetServerTime()));
  }
  Redraw(box_.type == BoxState::Opening && cdTime_ <= 0 ? BoxState::Opened : box_.type);
  SetEnabled(true);
}

void BoxButton::Update(double dt) {
  // Besides saving work, this keeps countdown_ from being used in a state for which
  // ShowCountdown() has not set it.
  if (state_ != BoxState::Opening) return;
  // With 0.5 s left and a frame of 0.7 s, the time stops at 0 and the chest turns Opened, so the
  // next frame returns above.
  cdTime_ = std::max(0.0, cdTime_ - dt);
  countdown_->SetText(FormatCountdown(cdTime_));
  if (cdTime_ <= 0) Redraw(BoxState::Opened);
}

void BoxButton::Redraw(BoxState state) {
  state_ = state;
  SetPictures(BackgroundOf(state));
  // Takes the old icon, effects and running actions away, so each state starts from a fresh
  // layout.
  RemoveAllChildren();
  if (state == BoxState::Empty) return;

  AddChild(LoadLayout("BoxButton"));
  Node& icon = Find<Sprite>("Image_chest").SetPicture(qz::GetItemIcon(box_.item_id));
  if (state == BoxState::Normal && g_User->CheckCanStartBox()) ShowStartHint();
  if (state == BoxState::Opening) ShowCountdown(icon);
  if (state == BoxState::Opened) ShowReady(icon);
}

void BoxButton::ShowStartHint() {
  // The moves add up to 5 - 10 + 5 = 0, so the hint does not drift as the bob repeats.
  const Action bob = Sequence(MoveBy(0.4, {0, 5}), MoveBy(0.8, {0, -10}), MoveBy(0.4, {0, 5}));
  Find("Image_tip").SetVisible(true).Run(Forever(bob));
}

void BoxButton::ShowCountdown(Node& icon) {
  icon.Run(ShakeChest());
  countdown_ = Find("Image_cd").SetVisible(true).Find<Label>("Text_cd");
}

void BoxButton::ShowReady(Node& icon) {
  qz::CreateUIEffect(*icon.GetParent(), qz::UIEffect("EFT_dedaojineng_02"),
                     {.pos = kReadyGlowPlace, .zorder = -1, .loop = true})
      .SetName("Effect_ready");
  // The lift is relative, and relies on Redraw() having just loaded the icon at its layout height.
  icon.SetY(icon.GetPosition().y + kReadyLift);
  Find("Image_ready").SetVisible(true);
}

void BoxButton::OnTapped() {
  // Sent before the test for an empty slot, so a tap on any slot reports it.
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::MainMenu});
  if (box_.type == BoxState::Empty) return;

  // A ready chest is one of type Opening with no time left; every other chest goes to the dialog.
  if (box_.type != BoxState::Opening || cdTime_ > 0) {
    g_MC->OpenModule(screen::OpenBox{box_.item_id, box_.position});
  } else if (pu->IsWXAppInstalled()) {
    OfferShare();
  } else {
    Receive(ChestGold::Plain);
  }
}

void BoxButton::OfferShare() {
  MessageBoxDlg& box =
      MessageBoxDlg::Show({.size = MessageBoxDlg::kUsualSize,
                           .content = "分享到朋友圈可以获得双倍金币奖励",
                           .buttons = {{"分享", [this] { ShareForDouble(); }},
                                       {"直接打开", [this] { Receive(ChestGold::Plain); }}}});
  box.BelongTo(*this);
  offer_ = box;
}

void BoxButton::ShareForDouble() {
  const std::string picture = qz::CreateSharePic().value_or("").string();
  share_ = pu->Share(qz::ShareType::Wechat, picture, [this] {
    // The slot, tapped again while the share was on its way, may offer it once more: that box
    // would stand over the reveal and take the chest a second time.
    offer_.Remove();
    Receive(ChestGold::Double);
  });
}

void BoxButton::Receive(ChestGold gold) {
  // A share that succeeds later must not ask for the chest a second time.
  share_.Cancel();
  // The slot takes no second tap while the request is out; the next SetData() enables it again.
  SetEnabled(false);
  qz::CreateUIEffect(*this, qz::UIEffect("EFT_dedaojineng_01"));
  SendReceiveBox(box_.position, gold);
}

}  // namespace client
