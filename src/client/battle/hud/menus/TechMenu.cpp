/*
 * Pops the offers still to be had out of the tech button, explains one at the first tap and buys
 * it at the second. The list of offers is fixed when the menu is made, but prices and the next
 * tech level are looked up anew at each use. UpTech and BuyFarm check the purse and hand over to
 * Buy; a refusal leaves the menu open, while Buy removes it whether or not the command was issued.
 * The parent button must outlive the menu, which keeps a reference to it.
 */
#include "client/battle/hud/menus/TechMenu.h"

#include <algorithm>

#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/controls/TechButton.h"
#include "client/guide/GuideManager.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kRiseGap = 20;
constexpr double kRiseStep = 80;
constexpr double kRiseSpeed = 300;  // pixels a second
constexpr Vec2 kTipOffset{-50, 0};
constexpr double kTipFloor = 66;  // above the tech button, where the soldier slots end
constexpr double kTipFadeSeconds = 0.5;

// Null when the table has no row after the current level, and then GetConfig leaves the tech offer
// out.
const qz::TechInfo* NextTech() {
  return qz::Tables().missions.GetTechInfo(own::Purse().techLvl + 1);
}

Price PriceOf(TechMenu::Offer offer) {
  if (offer == TechMenu::Offer::Farmer) {
    return {.power = qz::gdMng->constants.FARMER_POWER, .coin = qz::gdMng->constants.FARMER_COIN};
  }
  const qz::TechInfo* next = NextTech();
  // Without a next level the price is empty, and ShowMsg shows its parts as 0.
  return next ? Price{next->power, next->gold, next->wood} : Price{};
}

}  // namespace

TechMenu::TechMenu(TechButton& parentBtn)
    : parentBtn_(parentBtn), bg_(AddAt<Node>(parentBtn.GetWorldPosition())) {
  bg_.SetName("bg").SetScale(qz::GetAutoScale());
  // All buttons start on the same spot, and the order counts down from the first: two offers get 2
  // and 1.
  int zOrder = static_cast<int>(offers_.size());
  for (const Offer offer : offers_) AddOffer(offer, zOrder--);
  SetTouchListener({.ended = [this](const Touch&) {
    if (bActionOver_) RemoveFromParent();
  }});
}

std::vector<TechMenu::Offer> TechMenu::GetConfig() {
  std::vector<Offer> offers;
  if (NextTech()) offers.push_back(Offer::Tech);
  if (own::Purse().farmNum < qz::gdMng->constants.MAX_FARMER) offers.push_back(Offer::Farmer);
  return offers;
}

void TechMenu::AddOffer(Offer offer, int zOrder) {
  Widget& button = bg_.AddChild(LoadLayout("TechOffer"), zOrder);
  button.SetTag(qz::ToInt(offer)).SetPosition(0, 0);
  button.Find<Sprite>("Image_icon")
      .SetPicture(offer == Offer::Tech ? "UI/battle/tech.png" : "UI/battle/farmer.png");
  qz::BtnAddTouch(button, [this, offer] { OnBtnClicked(offer); });
}

Node& TechMenu::GetButton(Offer offer) const { return *bg_.GetChildByTag(qz::ToInt(offer)); }

void TechMenu::onEnter() {
  // The first button rises 100 in a third of a second and the second 180 in 0.6. The last one
  // travels longest, so its end means that all have arrived.
  double rise = kRiseGap;
  for (const Offer offer : offers_) {
    rise += kRiseStep;
    const Action pop = Ease(MoveBy(rise / kRiseSpeed, {0, rise}), ease::ElasticOutWith(1));
    const bool isLast = offer == offers_.back();
    GetButton(offer).Run(isLast ? Sequence(pop, Call([this] { OnPoppedOut(); })) : pop);
  }
}

void TechMenu::OnPoppedOut() {
  bActionOver_ = true;
  const auto CheckGuide = [this] { g_Guide->GuideUI(uiId, *this); };
  AddCustomEvent<qz::CHECK_GUIDE>(CheckGuide);
  CheckGuide();
}

void TechMenu::OnBtnClicked(Offer offer) {
  // Taps count only once the buttons have come to rest, since ShowMsg places the tip by the
  // button's position.
  if (!bActionOver_) return;
  qz::dispatchEvent(qz::GUIDE_FINISHED{uiId});
  // An empty selectIndex_ equals no offer, so the first tap always selects.
  if (selectIndex_ == offer) return offer == Offer::Tech ? UpTech() : BuyFarm();

  selectIndex_ = offer;
  for (const Offer each : offers_) GetButton(each).Find("Image_check").SetVisible(each == offer);
  ShowMsg(offer);
}

void TechMenu::ShowMsg(Offer offer) {
  if (!pTip_) {
    pTip_ = &bg_.AddChild(LoadLayout("TechTip"));
    pTip_->SetOpacity(0).Run(FadeIn(kTipFadeSeconds));
  }
  // Centred beside its button, unless that would cover the soldier slots.
  const Vec2 beside = GetButton(offer).GetPosition() + kTipOffset;
  // The position is the tip's centre, hence the half height. For a tip 100 high the floor is 66 +
  // 50 = 116: beside a button at 100 it is lifted to 116, and beside one at 180 it stays.
  pTip_->SetPosition(beside.x, std::max(beside.y, kTipFloor + pTip_->GetHeight() / 2));

  const bool isTech = offer == Offer::Tech;
  const Price price = PriceOf(offer);
  const auto Text = [this](std::string_view name) -> Label& { return pTip_->Find<Label>(name); };
  Text("Text_name").SetText(qz::w(isTech ? "a00138" : "a00139"));
  Text("Text_desc").SetText(qz::w(isTech ? "a00140" : "a00141"));
  Text("Text_cd").SetText(std::to_string(TechButton::kLockSeconds) + qz::w("a00018"));
  Text("Text_power").SetNumber(price.power.value_or(0));
  Text("Text_cost1").SetNumber(price.coin.value_or(0));
  // A farmer costs no wood, so its number and icon are hidden.
  Text("Text_cost2").SetNumber(price.wood.value_or(0)).SetVisible(isTech);
  pTip_->Find("icon2").SetVisible(isTech);
}

void TechMenu::UpTech() {
  const qz::TechInfo* next = NextTech();
  // next may be null, and the receipt below reads it, so CheckUpTech has to refuse a null.
  if (!own::Allows(CheckUpTech(own::Purse(), next))) return;
  Buy(qz::command::UpTech{}, qz::w("a00143", next->gold, next->wood));
}

void TechMenu::BuyFarm() {
  const qz::Constants& rules = qz::gdMng->constants;
  if (!own::Allows(CheckBuyFarm(own::Purse(), rules))) return;
  Buy(qz::command::BuyFarmer{}, qz::w("a00142", rules.FARMER_COIN));
}

void TechMenu::Buy(const qz::BattleCommand::Data& command, const std::string& receipt) {
  if (own::Issue(command)) {
    qz::alert(receipt);
    if (own::IsOnline()) parentBtn_.PlayCD();
  }
  // Must stay the last step, as the removal may end the menu's life, and the code above still uses
  // its members.
  RemoveFromParent();
}

}  // namespace client
