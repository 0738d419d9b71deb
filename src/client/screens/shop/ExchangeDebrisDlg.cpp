/*
 * Trades the whole holding of one item for war gold, shown at one to one. ownNum_ is read once,
 * when the dialog is built, and serves as the number on both sides, as the amount sent and as the
 * test for enabling the button.
 */
#include "client/screens/shop/ExchangeDebrisDlg.h"

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "protocol/pb/StoreProto.pb.h"

namespace client {

// itemId_ must stay declared ahead of ownNum_, whose initialiser reads it.
ExchangeDebrisDlg::ExchangeDebrisDlg(const screen::ExchangeItem& request)
    : BaseDlg(request.kId), itemId_(request.itemId), ownNum_(g_User->GetItemNum(itemId_)) {}

void ExchangeDebrisDlg::onCreate() {
  LoadUI("ExchangeDebrisDlg");
  ShowSide("Panel_debris", itemId_);
  ShowSide("Panel_war_gold", qz::ItemID::WarGold);

  auto& button = Find<Button>("Button_exchange");
  button.SetEnabled(ownNum_ > 0);
  qz::BtnAddTouch(button, [this] { Exchange(); });
  // Whatever the button does not take closes the dialog, within its frame too.
  SetTouchListener({.began = [this](const Touch&) {
    close();
    return true;
  }});
}

void ExchangeDebrisDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<qz::RequestID::ExchangeDebris>(
      [this](const war::ExchangeItemResponse& reply, const war::ExchangeItemRequest* sent) {
        // The reward shown is taken from the request, so 30 debris sent show 30 war gold; without
        // the request, nothing is shown.
        if (!sent || !CheckSuccess(reply.state())) return;
        close();
        InformationManager::GetInstance().ShowInfoDlg(
            ItemReward{{{qz::ItemID::WarGold, sent->item_num()}}});
      }));
}

void ExchangeDebrisDlg::ShowSide(std::string_view panel, int itemId) {
  Node& side = Find(panel);
  side.Find<Sprite>("Image_icon").SetPicture(qz::GetItemIcon(itemId));
  side.Find<Label>("Text_num").SetText(fmt::format("x{}", ownNum_));
}

void ExchangeDebrisDlg::Exchange() {
  // Disabled before sending, so that a second tap cannot send the same debris again.
  Find<Button>("Button_exchange").SetEnabled(false);
  war::ExchangeItemRequest request;
  request.set_item_id(itemId_);
  request.set_item_num(ownNum_);
  g_Net->Send<qz::RequestID::ExchangeDebris>(request);
}

}  // namespace client
