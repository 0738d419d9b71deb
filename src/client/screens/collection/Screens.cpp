// The screens of the collection and the profile.
#include "client/app/ScreenTable.h"
#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/StrengthenLayer.h"
#include "client/screens/collection/heroes/HeroLayer.h"
#include "client/screens/collection/heroes/HeroUnlockDlg.h"
#include "client/screens/collection/heroes/HeroUpgradeLayer.h"
#include "client/screens/collection/heroes/SkillBagLayer.h"
#include "client/screens/collection/profile/MapSkinLayer.h"
#include "client/screens/collection/profile/PortraitDlg.h"
#include "client/screens/collection/profile/RoleDetailsLayer.h"
#include "client/screens/collection/skills/SkillLibLayer.h"
#include "client/screens/collection/skills/SkillUnlockDlg.h"
#include "client/screens/collection/skills/SkillUpgradeLayer.h"
#include "client/screens/collection/units/ArmsDetailsDlg.h"
#include "client/screens/collection/units/UnitLayer.h"
#include "client/screens/collection/units/UnitUnlockDlg.h"
#include "client/screens/collection/units/UnlockedDlg.h"
#include "engine/core/Log.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// A screen about one row or record, which does not open without it.
template <class Request, class View, class Lookup>
void AddAbout(ScreenTable& table, Lookup lookUp) {
  // The lookup runs each time the screen is asked for, not at registration, so the view gets the
  // row or record as it stands then. It must return a pointer, null when there is no subject, and
  // View must be constructible from the request and a reference to the subject.
  table.Add<Request>([lookUp](const Request& request) -> Owned<Node> {
    if (const auto* subject = lookUp(request)) return Make<View>(request, *subject);
    LogWarning("Screen {} was asked to show something unknown", qz::ToInt(Request::kId));
    return nullptr;
  });
}

void AddHeroScreens(ScreenTable& table) {
  table.Add<screen::Hero, HeroLayer>();
  table.Add<screen::HeroSkill, SkillBagLayer>();
  // The unlock dialog looks in the game tables, while the upgrade screen needs the player's own
  // record; for a hero without one it does not open.
  AddAbout<screen::HeroUnlock, HeroUnlockDlg>(
      table, [](const auto& request) { return qz::Tables().actors.GetHeroInfo(request.heroId); });
  AddAbout<screen::HeroUpgrade, HeroUpgradeLayer>(
      table, [](const auto& request) { return g_User->GetHeroData(request.id); });
}

// Skills follow the heroes' split: the table row by skillId for unlocking, the player's record by
// id for upgrading.
void AddSkillScreens(ScreenTable& table) {
  table.Add<screen::SkillLib, SkillLibLayer>();
  AddAbout<screen::SkillUnlock, SkillUnlockDlg>(table, [](const auto& request) {
    return qz::Tables().skills.GetHeroSkillInfo(request.skillId);
  });
  AddAbout<screen::SkillUpgrade, SkillUpgradeLayer>(
      table, [](const auto& request) { return g_User->GetSkillData(request.id); });
}

void AddUnitScreens(ScreenTable& table) {
  table.Add<screen::Unit, UnitLayer>();
  table.Add<screen::ArmsDetailsDlg, ArmsDetailsDlg>();
  AddAbout<screen::UnitUnlock, UnitUnlockDlg>(table, [](const auto& request) {
    return qz::Tables().actors.GetSoldierInfo(request.soldierId);
  });
  // One dialog serves both kinds of actor. Any type other than Hero is looked up as a soldier, so
  // a further kind would need its own branch here.
  AddAbout<screen::Unlocked, UnlockedDlg>(table, [](const auto& request) {
    const qz::ActorInfoManager& actors = qz::Tables().actors;
    return request.type == qz::ActorType::Hero ? actors.GetHeroInfo(request.id)
                                               : actors.GetSoldierInfo(request.id);
  });
}

}  // namespace

// Gathers the registrations of the whole collection. Screens that need no subject are added
// straight to the table; the others go through AddAbout, by way of the helpers above.
void AddCollectionScreens(ScreenTable& table) {
  table.Add<screen::Strengthen, StrengthenLayer>();
  AddHeroScreens(table);
  AddSkillScreens(table);
  AddUnitScreens(table);
  table.Add<screen::RoleDetails, RoleDetailsLayer>();
  table.Add<screen::PortraitDlg, PortraitDlg>();
  table.Add<screen::MapSkinLayer, MapSkinLayer>();
}

}  // namespace client
