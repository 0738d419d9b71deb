/*
 * Takes the tile, level and branches from the unit at construction and keeps no reference to it,
 * so the entries and commands rest on that copy.
 */
#include "client/battle/hud/menus/CircleMenu.h"

#include "battle/actor/Troop.h"
#include "client/app/Services.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/panels/ActorInfoTip.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// A branch's number is its button's tag, and the next tag is the sell button's.
constexpr int kMaxBranches = 2;

}  // namespace

CircleMenu::CircleMenu(battle::ActorBase& unit)
    : RingMenu({qz::UIModule::CircleMenu, "CircleMenu", Currency::Coin, /*guided=*/true}),
      tileId_(unit.GetTroopTileId().value_or(0)) {
  // An actor that is no troop keeps level 1 and no branches, which leaves only the sell entry.
  if (const battle::Troop* troop = battle::Troop::From(&unit)) {
    iLevel_ = troop->GetLevel();
    nextIds_ = troop->GetData().next_id;
  }
}

std::vector<RingMenu::Entry> CircleMenu::GetConfig() const {
  std::vector<Entry> entries{SellEntry()};
  for (int branch = 1; branch <= kMaxBranches && branch <= std::ssize(nextIds_); ++branch) {
    if (const qz::ActorInfo* row = qz::Tables().actors.GetSoldierInfo(nextIds_[branch - 1])) {
      // The tag is the branch's own number, not its place in the ring: if the first has no row,
      // the second still goes out as 2.
      entries.push_back({.tag = branch, .image = row->head, .cost = row->cost, .id = row->id});
    }
  }
  return entries;
}

void CircleMenu::OnSelected(const Entry& entry) {
  pTip.Remove();
  if (entry.tag == kSellTag) return;
  if (const auto info = own::UnitInfo(entry.id)) SetTip(MakeActorInfoTip(*info));
}

void CircleMenu::OnConfirmed(const Entry& entry) {
  // A refusal leaves the ring open for another choice; past this check it closes, even if the
  // command is dropped.
  if (!own::AllowsBuild({.coin = entry.cost})) return;
  if (entry.tag == kSellTag) {
    own::Issue(qz::command::SellUnit{tileId_}, own::Mirrored::Yes);
  } else {
    own::Issue(qz::command::UpUnit{*entry.cost, tileId_, iLevel_, entry.tag}, own::Mirrored::Yes);
  }
  RequestClose();
}

void CircleMenu::RequestClose() { qz::dispatchEvent(qz::SHOW_UNIT_MENU{}); }

}  // namespace client
