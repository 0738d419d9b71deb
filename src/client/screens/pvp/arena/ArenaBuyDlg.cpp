/*
 * Offers one ticket at two prices and reports the outcome through the three actions; sending the
 * purchase is left to them.
 */
#include "client/screens/pvp/arena/ArenaBuyDlg.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"

namespace client {

void ArenaBuyDlg::onCreate() {
  LoadUI("ArenaBuyDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  const qz::Constants& rules = qz::Rules();
  Find<Label>("Text_4").SetText(qz::w("a00191", rules.ARENA_OPEN_TIME, rules.ARENA_CLOSE_TIME));
  Offer("Button_1", {qz::ItemID::WarGold, rules.ARENA_WAR_NUM}, qz::ErrorCode::WARGOLD_NOT_ENOUGH,
        actions_.payWarGold);
  Offer("Button_2", {qz::ItemID::Diamond, rules.ARENA_COST_NUM}, qz::ErrorCode::DIAMOND_NOT_ENOUGH,
        actions_.payDiamonds);
}

void ArenaBuyDlg::close() {
  // Every way out through close() counts as a refusal, the close button included.
  actions_.decline();
  BaseDlg::close();
}

void ArenaBuyDlg::Offer(std::string_view name, qz::ItemAmount price, qz::ErrorCode shortage,
                        std::function<void()> pay) {
  auto& button = Find<Button>(name);
  button.Find<Label>("Text_num").SetNumber(price.num);
  button.OnTap([this, price, shortage, pay = std::move(pay)] {
    if (!g_User->CanAfford(price)) return qz::alertErrorMsg(shortage);
    pay();
    // Leaves without close(), which would also call decline; in ArenaLayer that closes the whole
    // arena right after the payment was sent.
    RemoveFromParent();
    G_SoundUtil->PlaySound(sound::kButton);
  });
}

}  // namespace client
