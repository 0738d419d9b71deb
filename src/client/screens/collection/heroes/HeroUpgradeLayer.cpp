#include "client/screens/collection/heroes/HeroUpgradeLayer.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/HeroProto.pb.h"
#include "rules/GameTables.h"

namespace client {

HeroUpgradeLayer::HeroUpgradeLayer(const screen::HeroUpgrade& request, const qz::HeroData& hero)
    : StarUpLayer(request.kId, Starred(hero), GetStepCost(hero), "x"), heroData_(hero) {}

void HeroUpgradeLayer::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::HERO_UPDATE>([this] {
    if (const qz::HeroData* fresh = g_User->GetHeroData(heroData_.id)) EvoRes(Starred(*fresh));
  });
}

void HeroUpgradeLayer::ShowGains(Node& panel) {
  const qz::HeroRecord record{.id = heroData_.id, .hid = heroData_.hid, .star = heroData_.star + 1};
  const qz::HeroData next = qz::Tables().strong.MakeHeroData(record).value_or(heroData_);
  auto& rows = panel.Find<ListView>("List_stats");
  for (const auto& [property, icon] : {std::pair{qz::Property::HP, "UI/icon/hp_icon.png"},
                                       {qz::Property::Atk, "UI/icon/atk_icon.png"},
                                       {qz::Property::Def, "UI/icon/def_icon.png"}}) {
    auto& row = rows.PushItem(LoadLayout("HeroEvoStat"));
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
