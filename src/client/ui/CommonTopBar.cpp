#include "client/ui/CommonTopBar.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/ShownWallet.h"
#include "client/ui/widgets/RollNumberLabel.h"

namespace client {
namespace {

constexpr double kFadeSeconds = 0.5;
// The gold rings pulse in the middle of a green button, where they are easily missed, so the mark
// also carries the ordinary red point at the corner, where every other screen has it.
constexpr Vec2 kDotOffset{24, 24};

// A counter on a button that leads to that currency's tab of the store.
RollNumberLabel* AddCounter(Button& button, int itemId, qz::BuyType tab) {
  qz::BtnAddTouch(button, [tab] { g_MC->OpenModule(screen::StoreDiamonds{tab}); });
  return &RollNumberLabel::InPlaceOf(button.Find<Label>("Text_count"),
                                     {.num = ShownItemNum(itemId)});
}

}  // namespace

CommonTopBar::CommonTopBar() {
  qz::SpanScene(AddChild(LoadLayout("CommonTopLayer")));

  warGold_ = AddCounter(Find<Button>("Button_strength"), qz::ItemID::WarGold, qz::BuyType::WarGold);
  gold_ = AddCounter(Find<Button>("Button_gold"), qz::ItemID::Gold, qz::BuyType::Gold);
  qz::BtnAddTouch(Find<Button>("Button_setting"), [] { g_MC->OpenModule(screen::Setting{}); });
  qz::BtnAddTouch(Find<Button>("Button_chat"), [] { g_MC->OpenModule(screen::ChatDlg{}); });
  AddCustomEvent<qz::SHOWN_WALLET_UPDATE>([this] { CountToWallet(); });
}

void CommonTopBar::CountToWallet() {
  warGold_->SetNumber(ShownItemNum(qz::ItemID::WarGold));
  gold_->SetNumber(ShownItemNum(qz::ItemID::Gold));
}

void CommonTopBar::MarkChat(bool unread) { MarkChatButton(Find("Button_chat"), unread); }

void MarkChatButton(Node& button, bool unread) {
  if (unread && g_MC->IsModuleShowing(qz::UIModule::ChatDlg)) return;
  auto mark = Make<SkeletonUnit>(qz::UIEffect("UI_kezhitishi_01"));
  mark->PlayAni("animation", true);
  mark->AddAt<Sprite>(kDotOffset, "UI/common/tishitubiao.png");
  qz::ShowRP(button, unread, anchor::kCenter, std::move(mark));
  button.SetVisible(true);
}

void CommonTopBar::PlayExitAni() {
  GetBackButton().SetVisible(false);
  Find("Image_bg").Run(FadeOut(kFadeSeconds));
}

}  // namespace client
