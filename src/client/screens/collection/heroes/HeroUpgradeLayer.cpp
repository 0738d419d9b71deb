/*
 * Shows what one more star adds to a hero's HP, attack and defence, and sends the request for it.
 * The constructor hands the hero and its price to StarUpLayer, which runs the cost display, the
 * button and the celebration. The result is read from the player's records when HERO_UPDATE
 * arrives.
 */
#include "client/screens/collection/heroes/HeroUpgradeLayer.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/HeroProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kRowStep = 0.3;
constexpr double kCostFontSize = 24;

}  // namespace

HeroUpgradeLayer::HeroUpgradeLayer(const screen::HeroUpgrade& request, const qz::HeroData& hero)
    : StarUpLayer(request.kId, Starred(hero), GetStepCost(hero), "x", kCostFontSize),
      heroData_(hero) {}

void HeroUpgradeLayer::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::HERO_UPDATE>([this] {
    // The event does not say which hero changed, so this one is looked up by its record id, and
    // EvoRes tells from the star whether it has risen.
    if (const qz::HeroData* fresh = g_User->GetHeroData(heroData_.id)) EvoRes(Starred(*fresh));
  });
}

void HeroUpgradeLayer::ShowGains(Node& panel) {
  const qz::HeroRecord record{.id = heroData_.id, .hid = heroData_.hid, .star = heroData_.star + 1};
  // The coming values are those of a record one star higher. If the tables cannot make it, the
  // present data stands in, and both columns show the same numbers.
  const qz::HeroData next = qz::Tables().strong.MakeHeroData(record).value_or(heroData_);
  auto& rows = panel.Find("Node_stats");
  rows.RemoveAllChildren();
  // Raised before use, so the three rows stand at 0.7, 0.4 and 0.1 of the height.
  int place = 0;
  for (const auto& [property, icon] : {std::pair{qz::Property::HP, "UI/icon/hp_icon.png"},
                                       {qz::Property::Atk, "UI/icon/atk_icon.png"},
                                       {qz::Property::Def, "UI/icon/def_icon.png"}}) {
    // Row i stands at 1 - 0.3 i of the panel's height.
    const double height = rows.GetHeight() * (1 - kRowStep * ++place);
    auto& row = rows.AddChild(LoadLayout("HeroEvoStat"));
    row.SetPosition({rows.GetWidth() / 2, height});
    row.Find<Sprite>("Image_stat").SetPicture(icon);
    row.Find<Label>("Text_stat").SetText(qz::PropStr(property) + ":");
    row.Find<Label>("Text_now").SetText(qz::GetPropValue(property, heroData_.property[property]));
    row.Find<Label>("Text_next").SetText(qz::GetPropValue(property, next.property[property]));
  }
}

void HeroUpgradeLayer::SendRequest() {
  war::UpgradeHeroStarRequest request;
  request.set_id(heroData_.id);
  g_Net->Send<qz::RequestID::HeroEvo>(request);
}

}  // namespace client
