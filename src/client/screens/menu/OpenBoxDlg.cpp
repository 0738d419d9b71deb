/*
 * Shows a chest's contents and, for a chest in a slot, follows that slot through its opening.
 * position_ decides which: with none, the preview panel shows and no button is wired. Otherwise
 * ShowSlot runs on entry and at each BOX_UPDATE, picks the panel from the slot's state and, while
 * the chest opens, starts a countdown that also feeds the price. The buttons send requests and
 * leave the slot's data alone.
 */
#include "client/screens/menu/OpenBoxDlg.h"

#include "client/app/PlatformUtils.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/menu/Chest.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/ChestContents.h"
#include "protocol/pb/BoxProto.pb.h"
#include "rules/Chests.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kShakeTag = 1;
// Of the opening panel's width.
constexpr double kInstantAloneX = 0.5;
constexpr double kInstantBesideAdvertX = 0.25;

}  // namespace

// The dialog keeps a reference to the chest's info, so that info has to outlive it.
Owned<Node> OpenBoxDlg::Create(const screen::OpenBox& request) {
  const qz::ChestInfo* chest = qz::GetChestInfo(request.item_id);
  return chest ? Make<OpenBoxDlg>(*chest, request.position) : nullptr;
}

OpenBoxDlg::OpenBoxDlg(const qz::ChestInfo& chest, std::optional<int> position)
    : BaseDlg(qz::UIModule::OpenBox), chest_(chest), position_(position) {}

void OpenBoxDlg::onCreate() {
  LoadUI("OpenBoxDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  ShowContents();
  Find("Panel_preview").SetVisible(!position_);
  // The three button handlers read position_ unchecked, which holds because they are wired only
  // past this point.
  if (!position_) return;

  const auto wire = [this](std::string_view button, void (OpenBoxDlg::*action)()) {
    qz::BtnAddTouch(Find<Button>(button), std::bind_front(action, this),
                    qz::ButtonEffectType::Short);
  };
  wire("Button_start", &OpenBoxDlg::Start);
  wire("Button_instant", &OpenBoxDlg::OpenInstantly);
  wire("Button_ad", &OpenBoxDlg::WatchAdvert);
  AddCustomEvent<qz::BOX_UPDATE>([this] { ShowSlot(); });
}

void OpenBoxDlg::onEnter() {
  BaseDlg::onEnter();
  if (position_) ShowSlot();
  AddCustomEvent<qz::CHECK_GUIDE>([this] { CheckGuide(); });
  CheckGuide();
}

void OpenBoxDlg::PlayEnterAni() { HopOntoPanel(Find("Image_chest")); }

void OpenBoxDlg::ShowContents() {
  if (const qz::ItemInfo* item = qz::Tables().items.GetItemInfo(chest_.id)) {
    Find<Sprite>("Image_chest").SetPicture(qz::Png(item->icon));
    Find<Label>("Text_name").SetText(item->name);
  }
  ShowChestContents(*uiRoot, chest_);
}

void OpenBoxDlg::ShowSlot() {
  const BoxData* box = g_User->GetBoxData(*position_);
  // The slot can empty while the dialog is open, so this is asked at every update.
  if (!box || box->type == qz::BoxState::Empty) return close();

  Find("Panel_1").SetVisible(box->type == qz::BoxState::Normal);
  Find("Panel_2").SetVisible(box->type == qz::BoxState::Opening);
  // Whole hours, rounded down: 5400 seconds show as 1, and a chest without a time as 0.
  const int hours = chest_.time.value_or(0) / qz::kSecondsPerHour;
  Find<Label>("Text_time").SetText(std::to_string(hours) + qz::w("a00204"));
  if (box->type == qz::BoxState::Opening) ShowOpening();
}

void OpenBoxDlg::ShowOpening() {
  const bool advert = g_User->GetWatchAdvertisTime() > 0 && pu->HasAd("video");
  Find("Button_ad").SetVisible(advert);
  Find("Button_instant")
      .SetX(Find("Panel_2").GetWidth() * (advert ? kInstantBesideAdvertX : kInstantAloneX));

  // Each BOX_UPDATE during the opening comes through here again; the tag keeps a second shake from
  // joining the first.
  if (Node& icon = Find("Image_chest"); !icon.HasAction(kShakeTag)) {
    icon.Run(ShakeChest(), kShakeTag);
  }
  cdTime_ = static_cast<double>(g_User->GetBoxRemainingTime(*position_));
  EveryFrame([this](double dt) { CountDown(dt); }, "countdown");
}

void OpenBoxDlg::CountDown(double dt) {
  // Held at zero: with 0.01 left and a frame of 0.02 the time becomes 0, not -0.01, and the dialog
  // closes.
  cdTime_ = std::max(0.0, cdTime_ - dt);
  Find<Label>("Text_cd").SetText(FormatCountdown(cdTime_));
  Find<Label>("Text_cost").SetText(fmt::format("x{}", GetInstantPrice()));
  if (cdTime_ <= 0) close();
}

int OpenBoxDlg::GetInstantPrice() const { return qz::GetInstantOpenPrice(cdTime_); }

void OpenBoxDlg::Start() {
  // Sent before the check, so the event goes out even when the start is refused.
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::OpenBox});
  if (!g_User->CheckCanStartBox()) return qz::alert(qz::w("a00100"));
  war::OpenBoxRequest request;
  request.set_id(*position_);
  g_Net->Send<qz::RequestID::OpenBox>(request);
}

void OpenBoxDlg::OpenInstantly() {
  if (g_User->GetItemNum(qz::ItemID::Diamond) < GetInstantPrice()) {
    return qz::alertErrorMsg(qz::ErrorCode::DIAMOND_NOT_ENOUGH);
  }
  SendReceiveBox(*position_);
}

void OpenBoxDlg::WatchAdvert() {
  advert_ = pu->ShowVideoAd([] { g_Net->Send<qz::RequestID::WatchAdvertis>(); });
}

}  // namespace client
