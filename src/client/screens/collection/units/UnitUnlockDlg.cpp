/*
 * Shows a button for each price the unit has and turns a press into an unlock request. OfferPrices
 * binds the buttons to UnlockBy, which checks the funds, starts the wait and sends. The reply
 * arrives at the handler registered in onEnter and goes on to UnlockResponse, which ends the wait,
 * records the unit and dispatches the event that lets other screens redraw.
 */
#include "client/screens/collection/units/UnitUnlockDlg.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/ReplyWait.h"
#include "protocol/pb/RoleProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Shortage.h"

namespace client {
namespace {

constexpr std::pair<qz::UnlockPayType, const char*> kPayButtons[] = {
    {qz::UnlockPayType::Gold, "Button_gold"},
    {qz::UnlockPayType::WarGold, "Button_wargold"},
    {qz::UnlockPayType::Diamond, "Button_diamonds"},
};
constexpr double kButtonGap = 12;

// Lines the buttons up in the middle of their panel.
void Centre(const std::vector<Button*>& buttons) {
  // Three buttons get the places -1, 0 and 1, two get -0.5 and 0.5. Each place is multiplied by
  // the button's own width plus the gap, so the spacing is even only for buttons of equal width.
  for (double place = (1.0 - static_cast<double>(buttons.size())) / 2; Button * button : buttons) {
    button->PlaceAt(anchor::kCenter, {place++ * (button->GetWidth() + kButtonGap), 0});
  }
}

}  // namespace

void UnitUnlockDlg::onCreate() {
  LoadPanel("UnitUnlockDlg");
  wait_ = &Add<ReplyWait>();
  ShowFigure(Find("Node_figure"), unit_);
  ShowNamePlate(Find<Sprite>("Image_Item"), unit_);
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  OfferPrices();
}

void UnitUnlockDlg::OfferPrices() {
  const qz::SoldierStrongInfo* row = qz::Tables().strong.GetSoldierStrongInfo(unit_.id);
  std::vector<Button*> offered;
  for (const auto& [pay, name] : kPayButtons) {
    const auto price = row ? row->GetUnlockPrice(pay) : std::nullopt;
    auto& button = Find<Button>(name);
    button.SetVisible(price.has_value());
    if (!price) continue;
    offered.push_back(&button);
    button.Find<Label>("Text_num").SetText(fmt::format("x{}", price->num));
    // The way of paying and the price are captured by value, since the callback runs long after
    // this loop has ended.
    qz::BtnAddTouch(
        button, [this, pay = pay, price] { UnlockBy(pay, *price); }, qz::ButtonEffectType::Long);
  }
  Centre(offered);
}

void UnitUnlockDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<qz::RequestID::UnitUnlock>(
      [this](const war::SyntheticRoleResponse& reply, const war::SyntheticRoleRequest* sent) {
        UnlockResponse(reply.state(), sent ? sent->role_id() : 0);
      }));
}

void UnitUnlockDlg::UnlockBy(qz::UnlockPayType pay, qz::ItemAmount price) {
  // Tested before the wait starts, so a lack of funds leaves the dialog ready for another choice.
  if (!g_User->CanAfford(price)) return qz::alertErrorMsg(qz::LackOf(price.itemId));
  war::SyntheticRoleRequest request;
  request.set_role_id(unit_.id);
  request.set_type(qz::ToInt(pay));
  wait_->Start();
  g_Net->Send<qz::RequestID::UnitUnlock>(request);
}

void UnitUnlockDlg::UnlockResponse(int state, int unitId) {
  // A reply that belongs to another unit must not end this dialog's wait.
  if (unitId != unit_.id) return;
  // Stopped before the state is looked at, so a refused unlock ends the wait too.
  wait_->Stop();
  if (!qz::IsSuccess(state)) return;
  PlayUnlockAnim();
  // The unit has to be stored before the event goes out, because UnitLayer answers ROLE_UPDATE by
  // reading the owned units again.
  g_User->AddUnitList({.role_id = unitId});
  qz::dispatchEvent(qz::ROLE_UPDATE{.id = unitId});
}

void UnitUnlockDlg::Announce() {
  g_MC->OpenModule(screen::Unlocked{.type = qz::ActorType::Soldier, .id = unit_.id});
}

}  // namespace client
