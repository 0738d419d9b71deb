/*
 * Fills the loaded layout with an item's picture, name, description and count. The item is kept by
 * reference, so it must stay alive until onCreate has read it.
 */
#include "client/ui/popups/ItemDetailDlg.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "rules/tables/ItemInfoManager.h"

namespace client {
namespace {

constexpr double kStarHeight = -10;
constexpr double kIconScale = 1.2;
constexpr Vec2 kIconPlace{0.5, 0.55};

}  // namespace

void ItemDetailDlg::onCreate() {
  LoadUI("ItemDetailDlg");
  SetTitle(qz::WordPicture("wenzi_wupingxiangqing.png"));
  CloseOnTouchOutside(Find("Image_bg"));
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });

  auto icon = qz::IconWithStar(qz::Png(item_.icon), item_.quality, item_.quality, kStarHeight);
  qz::AddRelaPos(Find("Image_iconBg"), std::move(icon), 1, kIconPlace).SetScale(kIconScale);
  Find<Label>("Text_name").SetText(item_.name);
  Find<Label>("Text_desc").SetText(item_.desc);
  Find<Label>("Text_3").SetText(qz::w("a00075") + ":");
  // This is the count held, not ShownItemNum, so while a chest's reveal is pending it may run
  // ahead of the purses' counters.
  Find<Label>("Text_num").SetNumber(g_User->GetItemNum(item_.id));
}

}  // namespace client
