/*
 * Offers one button for each row of kUpgrades and shows the level, step and price of the selected
 * one in a tip beside the ring. A button's tag less 1 is the index into kUpgrades for both the tip
 * and the command, so the order of that table ties them together. Confirming leaves the ring open,
 * and KING_UPDATE refills the tip so that its numbers keep up with the King.
 */
#include "client/battle/hud/menus/KingMenu.h"

#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kTipFadeSeconds = 0.5;

struct Upgrade {
  qz::Property property;
  const char* image;
  const char* nameKey;
  // Points to the field that holds the gain of one level, so ShowTip can read the right one
  // without a case for each property.
  double qz::KingLevelInfo::*step;
};

// A button's tag is its position here, from 1.
constexpr std::array kUpgrades{
    Upgrade{qz::Property::HP, "UI/icon/hp_icon", "hud_king_hp", &qz::KingLevelInfo::hp},
    Upgrade{qz::Property::Atk, "UI/icon/atk_icon", "hud_king_attack", &qz::KingLevelInfo::attack},
    Upgrade{qz::Property::Recovery, "UI/icon/re_icon", "hud_king_recovery",
            &qz::KingLevelInfo::recovery_hp},
};

// When this is null, GetConfig offers no buttons, so the code behind a tap can dereference it.
const qz::KingLevelInfo* LevelRow() { return qz::Tables().actors.GetKingLevelInfo(); }

}  // namespace

KingMenu::KingMenu(battle::ActorBase& /*king*/)
    : RingMenu({qz::UIModule::KingMenu, "KingMenu", Currency::Wood, /*guided=*/false}) {}

void KingMenu::onEnter() {
  RingMenu::onEnter();
  AddCustomEvent<qz::KING_UPDATE>([this](const qz::KING_UPDATE& king) {
    if (pTip && king.world == qz::gdMng->room.selfWorld) ShowTip();
  });
}

std::vector<RingMenu::Entry> KingMenu::GetConfig() const {
  std::vector<Entry> entries;
  if (!LevelRow()) return entries;
  for (const Upgrade& upgrade : kUpgrades) {
    const int tag = static_cast<int>(entries.size()) + 1;
    entries.push_back({.tag = tag, .image = upgrade.image, .cost = LevelRow()->cost});
  }
  return entries;
}

void KingMenu::OnSelected(const Entry& entry) {
  selectedTag_ = entry.tag;
  // The tip is loaded and faded in at the first selection only; later ones just change its text.
  if (!pTip) SetTip(LoadLayout("KingTip")).SetOpacity(0).Run(FadeIn(kTipFadeSeconds));
  ShowTip();
}

void KingMenu::ShowTip() {
  const battle::King* king = own::Actors().FindKing();
  if (!king) return;
  // Needs a selection made earlier, since a tag of 0 would make at() throw. OnSelected sets the
  // tag first, and the event handler asks for an existing tip.
  const Upgrade& upgrade = kUpgrades.at(selectedTag_ - 1);
  const std::string name = qz::w(upgrade.nameKey);
  const int level = king->GetLevel(upgrade.property);
  const double step = LevelRow()->*upgrade.step;

  pTip->Find<Label>("Text_name").SetText(name);
  pTip->Find<Label>("Text_level").SetText(fmt::format("LV.{}", level));
  pTip->Find<Label>("Text_stepCaption").SetText(qz::w("hud_king_step", name));
  pTip->Find<Label>("Text_step").SetText(fmt::format("{:g}", step));
  pTip->Find<Label>("Text_wood").SetNumber(LevelRow()->cost);
  pTip->Find<Label>("Text_gold").SetNumber(LevelRow()->gold);
  pTip->Find<Label>("Text_totalCaption").SetText(qz::w("hud_king_total", name));
  // Each level adds the same step: with a step of 2.5 at level 4 the total reads 10.
  pTip->Find<Label>("Text_total").SetText(fmt::format("{:g}", step * level));
}

void KingMenu::OnConfirmed(const Entry& entry) {
  const battle::King* king = own::Actors().FindKing();
  if (!king) return;
  const qz::Property property = kUpgrades.at(entry.tag - 1).property;
  // Read afresh at each confirmation, as earlier purchases from the same open ring may have raised
  // the level.
  const int level = king->GetLevel(property);
  if (own::Allows(CheckUpKing(own::Purse(), level, king->GetMaxLevel(), *entry.cost))) {
    own::Issue(qz::command::UpKing{property});
  }
}

void KingMenu::RequestClose() { qz::dispatchEvent(qz::SHOW_KING_MENU{}); }

}  // namespace client
