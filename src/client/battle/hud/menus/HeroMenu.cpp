/*
 * Fills the ring for two cases, told apart by whether hero_ holds a value: a hero can be sold and
 * perhaps raised, and an altar offers the player's heroes for summoning. The constructor copies
 * the hero's level and data, so tips and costs rest on the moment of opening and not on the live
 * actor. The base class builds buttons from GetConfig, calls OnSelected for the first tap and
 * OnConfirmed for the next, which checks the price, issues the command and asks for the ring to
 * close.
 */
#include "client/battle/hud/menus/HeroMenu.h"

#include <algorithm>

#include "battle/actor/Hero.h"
#include "client/app/Services.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/panels/ActorInfoTip.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kUpgradeTag = 1;
constexpr int kSummonTag = 4;
constexpr int kFirstLevelSkills = 2;  // the normal attack and the halo

}  // namespace

// An actor that is no troop leaves hero_ empty, which makes this an altar's ring. One without a
// tile gets tile id 0.
HeroMenu::HeroMenu(battle::ActorBase& heroOrAltar)
    : RingMenu({qz::UIModule::HeroMenu, "HeroMenu", Currency::Coin, /*guided=*/true}),
      tileId_(heroOrAltar.GetTroopTileId().value_or(0)) {
  if (const battle::Troop* hero = battle::Troop::From(&heroOrAltar)) {
    iLevel_ = hero->GetLevel();
    hero_ = hero->GetData();
  }
}

std::vector<RingMenu::Entry> HeroMenu::GetConfig() const {
  return hero_ ? GetHeroConfig() : GetHeroAltarConfig();
}

std::vector<RingMenu::Entry> HeroMenu::GetHeroConfig() const {
  std::vector<Entry> entries{SellEntry()};
  const qz::HeroLevelInfo* step = qz::Tables().actors.GetHeroLevelInfo(hero_->id);
  if (step && iLevel_ < battle::Hero::kMaxLevel) {
    entries.push_back({.tag = kUpgradeTag, .image = "UI/icon/camp/jiantou", .cost = step->cost});
  }
  return entries;
}

std::vector<RingMenu::Entry> HeroMenu::GetHeroAltarConfig() {
  std::vector<Entry> entries;
  for (const auto& [id, hero] : qz::gdMng->players.GetHeroData(own::PlayerId())) {
    entries.push_back(
        {.tag = kSummonTag, .image = hero.info.head, .cost = hero.info.cost, .id = id});
  }
  return entries;
}

qz::ActorInfo HeroMenu::GetHeroAtNextLevel() const {
  const int level = iLevel_ + 1;
  // The row exists here, because GetHeroConfig adds the upgrade button only after finding it for
  // the same hero.
  const qz::HeroLevelInfo& step = *qz::Tables().actors.GetHeroLevelInfo(hero_->id);
  qz::ActorInfo next = *hero_;
  next.name += fmt::format("  LV.{}", level);
  next.property[qz::Property::Atk] += step.attack;
  next.property[qz::Property::HP] += step.hp;
  next.property[qz::Property::Def] += step.def;
  // The division drops the remainder, so one more skill shows at each multiple of
  // kPassiveSkillLevel. The min keeps resize from padding a shorter list with blank skills.
  const std::size_t learnt = kFirstLevelSkills + level / battle::Hero::kPassiveSkillLevel;
  next.skill.resize(std::min(next.skill.size(), learnt));
  return next;
}

void HeroMenu::OnSelected(const Entry& entry) {
  if (entry.tag == kUpgradeTag) {
    SetTip(MakeActorInfoTip(GetHeroAtNextLevel()));
  } else if (entry.tag == kSummonTag) {
    SetTip(MakeActorInfoTip(qz::gdMng->players.GetHeroData(own::PlayerId(), entry.id)->info));
  }
}

void HeroMenu::OnConfirmed(const Entry& entry) {
  const qz::Constants& rules = qz::gdMng->constants;
  Price price{.coin = entry.cost};
  // Selling is the default: its entry has no cost, so its price stays empty. The two other
  // commands dereference entry.cost and so need entries that set one.
  qz::BattleCommand::Data command = qz::command::SellUnit{tileId_};
  if (entry.tag == kUpgradeTag) {
    price.power = GetHeroUpPower(iLevel_, rules);
    command = qz::command::UpHero{*entry.cost};
  } else if (entry.tag == kSummonTag) {
    price.power = rules.ADD_HERO_POWER;
    command = qz::command::AddHero{*entry.cost, entry.id};
  }
  if (!own::AllowsBuild(price)) return;
  own::Issue(command);
  RequestClose();
}

void HeroMenu::RequestClose() { qz::dispatchEvent(qz::SHOW_HERO_MENU{}); }

}  // namespace client
